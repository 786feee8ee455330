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
    <context>
        <name>qel::trestan::AlertStringMapper</name>
        <message>
            <source>Temperature</source>
            <translation>Температура</translation>
        </message>
        <message>
            <source>Reliability</source>
            <translation>Надёжность</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Changed</source>
            <translation>Изменено</translation>
        </message>
        <message>
            <source>Cooled</source>
            <translation>Охлаждено</translation>
        </message>
        <message>
            <source>Dismissed</source>
            <translation>Отклонено</translation>
        </message>
        <message>
            <source>Drive temperature is high</source>
            <translation>Высокая температура диска</translation>
        </message>
        <message>
            <source>Drive temperature is high for %1</source>
            <translation>Высокая температура диска %1</translation>
        </message>
        <message>
            <source>Drive temperature is critical</source>
            <translation>Критическая температура диска</translation>
        </message>
        <message>
            <source>Drive temperature is critical for %1</source>
            <translation>Критическая температура диска %1</translation>
        </message>
        <message>
            <source>High bus error rate</source>
            <translation>Высокая частота ошибок шины</translation>
        </message>
        <message>
            <source>High bus error rate for %1</source>
            <translation>Высокая частота ошибок шины на диске %1</translation>
        </message>
        <message>
            <source>High unsafe power loss rate</source>
            <translation>Высокая частота небезопасных отключений питания</translation>
        </message>
        <message>
            <source>High unsafe power loss rate for %1</source>
            <translation>Высокая частота небезопасных отключений питания на диске %1</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed</source>
            <translation>Сбой защиты диска от потери питания</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed for %1</source>
            <translation>Сбой защиты от потери питания на диске %1</translation>
        </message>
        <message>
            <source>Drive out of warranty</source>
            <translation>Гарантия на диск истекла</translation>
        </message>
        <message>
            <source>Drive out of warranty for %1</source>
            <translation>Гарантия на диск %1 истекла</translation>
        </message>
        <message>
            <source>Drive approaching end of life</source>
            <translation>Диск приближается к концу срока службы</translation>
        </message>
        <message>
            <source>Drive approaching end of life for %1</source>
            <translation>Диск %1 приближается к концу срока службы</translation>
        </message>
        <message>
            <source>Drive at end of life</source>
            <translation>Диск достиг конца срока службы</translation>
        </message>
        <message>
            <source>Drive at end of life for %1</source>
            <translation>Диск %1 достиг конца срока службы</translation>
        </message>
        <message>
            <source>Available spare blocks is critical</source>
            <translation>Критически мало доступных резервных блоков</translation>
        </message>
        <message>
            <source>Available spare blocks is critical for %1</source>
            <translation>Критически мало доступных резервных блоков на диске %1</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded</source>
            <translation>Надёжность диска снизилась</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded for %1</source>
            <translation>Надёжность диска %1 снизилась</translation>
        </message>
        <message>
            <source>Drive is read only</source>
            <translation>Диск доступен только для чтения</translation>
        </message>
        <message>
            <source>Drive is read only for %1</source>
            <translation>Диск %1 доступен только для чтения</translation>
        </message>
    </context>
</TS>
