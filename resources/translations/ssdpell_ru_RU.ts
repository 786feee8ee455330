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
        <name>qel::trestan::SmartAttributes</name>
        <message>
            <source> </source>
            <translation> </translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Attribute</source>
            <translation>Атрибут</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Текущее</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>Худшее</translation>
        </message>
        <message>
            <source>Threshold</source>
            <translation>Порог</translation>
        </message>
        <message>
            <source>Raw</source>
            <translation>Исходное</translation>
        </message>
        <message>
            <source>Current normalized value</source>
            <translation>Текущее нормализованное значение</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>SMART</source>
            <translation>SMART</translation>
        </message>
        <message>
            <source>Decimal</source>
            <translation>Десятичный</translation>
        </message>
        <message>
            <source>Hexadecimal</source>
            <translation>Шестнадцатеричный</translation>
        </message>
        <message>
            <source>Key:</source>
            <translation>Обозначения:</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>Износ</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>Работа</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Сведения</translation>
        </message>
        <message>
            <source>Click on an attribute for more information</source>
            <translation>Щёлкните атрибут, чтобы узнать подробнее</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Показывает атрибуты технологии самоконтроля, анализа и отчётности (SMART, Self-Monitoring, Analysis and Reporting Technology). Они помогают понять, есть ли у SSD неполадки. &lt;p&gt;Типы атрибутов SMART:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;износ — показатели, которые отражают срок службы SSD или влияют на него &lt;/li&gt;&lt;li&gt;работа — общая работа SSD во время использования &lt;/li&gt;&lt;li&gt;сведения — условия, в которых используется SSD&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Выберите: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Десятичный — идентификаторы и все значения показываются в десятичном виде&lt;/li&gt;&lt;li&gt;Шестнадцатеричный — идентификаторы и все значения показываются в шестнадцатеричном виде&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Чтобы увидеть текущее значение или состояние атрибута, наведите указатель мыши на его строку. Чтобы показать описание атрибута, щёлкните его строку. &lt;p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InterfaceDetails</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Надпись</translation>
        </message>
        <message>
            <source>Your SSD is connected to a %1 port</source>
            <translation>SSD подключён к порту %1</translation>
        </message>
        <message>
            <source>AHCI mode: On</source>
            <translation>Режим AHCI: включён</translation>
        </message>
        <message>
            <source>AHCI mode is set correctly</source>
            <translation>Режим AHCI настроен правильно</translation>
        </message>
        <message>
            <source>AHCI mode: Off</source>
            <translation>Режим AHCI: выключен</translation>
        </message>
        <message>
            <source>Enable AHCI mode in your computer's BIOS to allow optimal operation and management</source>
            <translation>Включите режим AHCI в BIOS компьютера для оптимальной работы и управления</translation>
        </message>
        <message>
            <source>Failed to query %1 interface speed</source>
            <translation>Не удалось узнать скорость интерфейса %1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a %1 port</source>
            <translation>SSD будет работать быстрее при подключении к порту %1</translation>
        </message>
        <message>
            <source>Failed to detect USB interface speed.</source>
            <translation>Не удалось определить скорость интерфейса USB.</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen1 port</source>
            <translation>SSD подключён к порту USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen1 port</source>
            <translation>SSD будет работать быстрее при подключении к порту USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2 port</source>
            <translation>SSD подключён к порту USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2 port</source>
            <translation>SSD будет работать быстрее при подключении к порту USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2x2 port</source>
            <translation>SSD подключён к порту USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2x2 port</source>
            <translation>SSD будет работать быстрее при подключении к порту USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen3x2 port</source>
            <translation>SSD подключён к порту USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen3x2 port</source>
            <translation>SSD будет работать быстрее при подключении к порту USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen4x2 port</source>
            <translation>SSD подключён к порту USB4 Gen4x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen4x2 port</source>
            <translation>SSD будет работать быстрее при подключении к порту USB4 Gen4x2</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::CapacityItemPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Всего</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source> free of </source>
            <translation> свободно из </translation>
        </message>
        <message>
            <source> unallocated</source>
            <translation> не распределено</translation>
        </message>
        <message>
            <source>
</source>
            <translation>
</translation>
        </message>
    </context>
</TS>
