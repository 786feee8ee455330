<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
    <context>
        <name>qel::trestan</name>
        <message>
            <source>Drive Steward is already running elsewhere, switching</source>
            <translation>Drive Steward уже запущен в другом месте, переключение</translation>
        </message>
        <message>
            <source>Application already running</source>
            <translation>Приложение уже запущено</translation>
        </message>
        <message>
            <source>Unable to run %1 as there is already a copy running on this system</source>
            <translation>Невозможно запустить %1, так как в этой системе уже запущена его копия</translation>
        </message>
        <message>
            <source>Bootable %1</source>
            <translation>Загрузочный %1</translation>
        </message>
        <message>
            <source>Further help available online</source>
            <translation>Дополнительная справка доступна в Интернете</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QELMessageBox</name>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HeaderWithHelp</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Текстовая метка</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BarChartWidget</name>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>Value not available</source>
            <translation>Значение недоступно</translation>
        </message>
    </context>
    <context>
        <name>qel::libnet</name>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
        <message>
            <source>Could not resolve proxy server</source>
            <translation>Не удалось разрешить прокси-сервер</translation>
        </message>
        <message>
            <source>Network connection error</source>
            <translation>Ошибка сетевого подключения</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Время ожидания соединения истекло</translation>
        </message>
        <message>
            <source>Invalid server response</source>
            <translation>Недопустимый ответ сервера</translation>
        </message>
        <message>
            <source>Access Denied</source>
            <translation>Доступ запрещён</translation>
        </message>
        <message>
            <source>No additional updates available</source>
            <translation>Дополнительные обновления отсутствуют</translation>
        </message>
        <message>
            <source>Download cancelled</source>
            <translation>Загрузка отменена</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetRunAtStartup</name>
        <message>
            <source>Setting run at startup</source>
            <translation>Настройка автозапуска</translation>
        </message>
        <message>
            <source>Clearing run at startup function</source>
            <translation>Отключение автозапуска</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>NOT OK</source>
            <translation>ОШИБКА</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryRunAtStartup</name>
        <message>
            <source>Detecting existing run at startup setting</source>
            <translation>Определение текущей настройки автозапуска</translation>
        </message>
    </context>
</TS>
