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
        <name>qel::trestan::OverProvisioning</name>
        <message>
            <source>Over Provisioning</source>
            <translation>Избыточное выделение</translation>
        </message>
        <message>
            <source>Reserving an area on your SSD for additional over provisioning can improve performance and lifetime of your drive</source>
            <translation>Резервирование области SSD для дополнительного избыточного выделения может повысить производительность и срок службы накопителя</translation>
        </message>
        <message>
            <source>Partition to be adjusted:</source>
            <translation>Изменяемый раздел:</translation>
        </message>
        <message>
            <source>Over provisioning (GiB):</source>
            <translation>Избыточное выделение (ГиБ):</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Please wait ...</source>
            <translation>Подождите...</translation>
        </message>
        <message>
            <source>Used: </source>
            <translation>Занято: </translation>
        </message>
        <message>
            <source>Free: </source>
            <translation>Свободно: </translation>
        </message>
        <message>
            <source>Over Provisioning: </source>
            <translation>Избыточное выделение: </translation>
        </message>
        <message>
            <source> GiB</source>
            <translation> ГиБ</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>This drive has no partition whose over provisioning can be adjusted.</source>
            <translation>На этом накопителе нет раздела, для которого можно изменить избыточное выделение.</translation>
        </message>
        <message>
            <source>The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning.</source>
            <translation>У раздела %1 нет буквы диска. Назначьте ему букву диска, чтобы изменить избыточное выделение.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemVolumeDesize</name>
        <message>
            <source>The over provisioning on this drive cannot be modified </source>
            <translation>Избыточное выделение на этом накопителе изменить нельзя </translation>
        </message>
        <message>
            <source>The over provisioning on this drive cannot be modified. diskpart: %1</source>
            <translation>Избыточное выделение на этом накопителе изменить нельзя. diskpart: %1</translation>
        </message>
        <message>
            <source>Processing Over provisioning...</source>
            <translation>Выполняется изменение избыточного выделения...</translation>
        </message>
        <message>
            <source>Over Provisioning was unsuccessful</source>
            <translation>Не удалось изменить избыточное выделение</translation>
        </message>
        <message>
            <source>Over Provisioning completed successfully</source>
            <translation>Избыточное выделение успешно изменено</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorHandler</name>
        <message>
            <source>Could not shrink volume</source>
            <translation>Не удалось сжать том</translation>
        </message>
        <message>
            <source>Could not extend volume</source>
            <translation>Не удалось расширить том</translation>
        </message>
        <message>
            <source>Failed to interpret the drive format</source>
            <translation>Не удалось распознать формат накопителя</translation>
        </message>
        <message>
            <source>Unexpected error, please send a support package</source>
            <translation>Непредвиденная ошибка. Отправьте пакет поддержки</translation>
        </message>
        <message>
            <source>Shrink size too big, try a smaller adjustment</source>
            <translation>Слишком большой размер сжатия, попробуйте меньшее значение</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Избыточное выделение &lt;/h2&gt;&lt;p&gt;Чтобы продлить срок службы и повысить производительность SSD, можно зарезервировать дополнительное пространство в самом большом разделе SSD в пределах, допускаемых операционной системой. &lt;p&gt;Эта функция поддерживается только в Windows для разделов с файловой системой NTFS. &lt;p&gt;Самый большой раздел выбирается автоматически. Отображается занятое и свободное пространство, а также пространство, уже выделенное под резерв. &lt;p&gt;С помощью ползунка задайте объём пространства для дополнительного резерва или введите его в ГиБ, затем нажмите &lt;b&gt;Применить&lt;/b&gt;. Процесс может занять несколько минут; по завершении появится сообщение. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Определение ёмкости: VEDRIX считает мегабайт (МБ) равным 1 000 000 байт, &lt;br&gt;гигабайт (ГБ) — 1 000 000 000 байт и &lt;br&gt;терабайт (ТБ) — 1 000 000 000 000 байт.  &lt;p&gt;Операционная система компьютера, однако, указывает ёмкость в степенях двойки, считая 1 ГБ = 2&lt;sup&gt;30&lt;/sup&gt; = 1 073 741 824 байт, и поэтому показывает меньшую ёмкость. &lt;br&gt;Кибибайт (КиБ) — это 2&lt;sup&gt;10&lt;/sup&gt;, или 1 024 байт, &lt;br&gt;мебибайт (МиБ) — 2&lt;sup&gt;20&lt;/sup&gt;, или 1 048 576 байт, &lt;br&gt;гибибайт (ГиБ) — 2&lt;sup&gt;30&lt;/sup&gt;, или 1 073 741 824 байт и &lt;br&gt;тебибайт (ТиБ) — 2&lt;sup&gt;40&lt;/sup&gt;, или 1 099 511 627 776 байт.&lt;p&gt;</translation>
        </message>
    </context>
</TS>
