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
            <source>Unable to start</source>
            <translation>Не удаётся запустить</translation>
        </message>
        <message>
            <source>%1 cannot check whether another copy is running: %2</source>
            <translation>%1 не может проверить, запущена ли другая копия: %2</translation>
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
            <translation>Подробная справка в Интернете</translation>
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
        <message>
            <source>Show or hide %1</source>
            <translation>Показать или скрыть: %1</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Help: %1</source>
            <translation>Справка: %1</translation>
        </message>
        <message>
            <source>Shows the help text of this section</source>
            <translation>Показывает справку по этому разделу</translation>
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
            <source>The download took too long</source>
            <translation>Загрузка заняла слишком много времени</translation>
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
    <context>
        <name>qel::trestan::WorkItemSetNVMePassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Начинается начальная настройка.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Настройка пароля пользователя завершена.
Настройка диапазона блокировки.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Включение блокировки.

Настройка защиты паролем завершена.</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>Начальная настройка завершена.
Настройка пароля пользователя.</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>Диапазон блокировки настроен.
Включение блокировки.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Удаление параметров пароля.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Удаление пароля.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Пароль удалён.
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>Без пароля пользователя защиту паролем можно снять только возвратом накопителя к заводскому состоянию, при котором стираются все данные на накопителе. Продолжайте, только если данные сохранены в резервной копии или больше не нужны.</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>Накопитель больше не блокируется, но его мастер-пароль всё ещё установлен.</translation>
        </message>
        <message>
            <source>Reverting the drive to its factory state; its data is erased.
</source>
            <translation>Возврат накопителя к заводскому состоянию; его данные стираются.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockNVMePassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Разблокировка устройства.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Устройство успешно разблокировано.
</translation>
        </message>
    </context>
    <context>
        <name>WorkItemPassword</name>
        <message>
            <source>Hint corrupted</source>
            <translation>Подсказка повреждена</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, removed or checked until the drive is power cycled.</source>
            <translation>Функции безопасности накопителя заморожены: до выключения и повторного включения накопителя пароль нельзя установить, удалить или проверить.</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>Слишком много неверных паролей: накопитель не принимает новых попыток до выключения и повторного включения.</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>Накопитель не поддерживает защиту паролем.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Неверный пароль.</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>Не удалось разблокировать накопитель (состояние %1).</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>Накопитель не удалил пароль. Проверьте пароль и повторите попытку.</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>Накопитель не принял новый пароль (состояние %1).</translation>
        </message>
        <message>
            <source>The drive refused the security command (status %1).</source>
            <translation>Накопитель отклонил команду безопасности (состояние %1).</translation>
        </message>
        <message>
            <source>The drive's security state could not be read (status %1).</source>
            <translation>Не удалось прочитать состояние безопасности накопителя (состояние %1).</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetTCGPassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Начинается начальная настройка.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Настройка пароля пользователя завершена.
Настройка диапазона блокировки.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Включение блокировки.

Настройка защиты паролем завершена.</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>Настройка пароля пользователя.
Активация SP.</translation>
        </message>
        <message>
            <source>Locking enabled.
Activating locking.</source>
            <translation>Блокировка включена.
Активация блокировки.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemChangeTCGPassword</name>
        <message>
            <source>Changing password.
</source>
            <translation>Изменение пароля.
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>Пароль изменён.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Удаление пароля.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Пароль удалён.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>Сброс пароля.
</translation>
        </message>
        <message>
            <source>Device reverted.
</source>
            <translation>Устройство сброшено.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockTCGPassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Разблокировка устройства.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Устройство успешно разблокировано.
</translation>
        </message>
        <message>
            <source>Disabling MBR Shadowing.</source>
            <translation>Отключение теневой MBR.</translation>
        </message>
    </context>
    <context>
        <name>WorkItemTCGPasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Удаление параметров пароля.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSecureErase</name>
        <message>
            <source>Erasing SSD</source>
            <translation>Стирание SSD</translation>
        </message>
        <message>
            <source>Erase SSD completed successfully</source>
            <translation>Стирание SSD успешно завершено</translation>
        </message>
        <message>
            <source>Failed to lock volume, please close open files and retry.</source>
            <translation>Не удалось заблокировать том. Закройте открытые файлы и повторите попытку.</translation>
        </message>
        <message>
            <source>Failed to dismount volume. System disk or disk containing page file not supported.</source>
            <translation>Не удалось отключить том. Системный диск и диск с файлом подкачки не поддерживаются.</translation>
        </message>
        <message>
            <source>Failed to set disk offline as disk removed during process.</source>
            <translation>Не удалось перевести диск в автономный режим: диск был извлечён во время операции.</translation>
        </message>
        <message>
            <source>Erase SSD failed</source>
            <translation>Не удалось стереть SSD</translation>
        </message>
        <message>
            <source>This drive holds the operating system or its page file and cannot be erased.</source>
            <translation>На этом диске находится операционная система или её файл подкачки, поэтому его нельзя стереть.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. Please use %1 to perform the secure erase</source>
            <translation>Конфигурация вашей системы не позволяет выполнить безопасное стирание непосредственно на этом диске. Для безопасного стирания используйте %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSuspendResumeErase</name>
        <message>
            <source>Suspend resume script failed </source>
            <translation>Сбой сценария перехода в спящий режим и возобновления </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>Диск теперь заблокирован паролем, установленным при стирании. Запустите безопасное стирание ещё раз, чтобы завершить его и удалить пароль.</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>Пароль, установленный при стирании, всё ещё на диске; при следующем запуске диск будет заблокирован. Запустите безопасное стирание ещё раз, чтобы завершить его и удалить пароль.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemFormatNVM</name>
        <message>
            <source>Formatting</source>
            <translation>Форматирование</translation>
        </message>
        <message>
            <source>Format completed successfully</source>
            <translation>Форматирование успешно завершено</translation>
        </message>
        <message>
            <source>Format failed</source>
            <translation>Не удалось выполнить форматирование</translation>
        </message>
        <message>
            <source>This namespace holds the operating system or its page file and cannot be formatted.</source>
            <translation>В этом пространстве имён находится операционная система или её файл подкачки, поэтому его нельзя отформатировать.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.</source>
            <translation>Windows не показывает диск для этого пространства имён, поэтому нельзя проверить, используется ли оно; оно не было отформатировано. Подключите пространство имён, чтобы Windows показала его диск, или используйте загрузочный USB-носитель.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemOverwrite</name>
        <message>
            <source>Overwriting...</source>
            <translation>Перезапись...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateNamespace</name>
        <message>
            <source>Creating namespace</source>
            <translation>Создание пространства имён</translation>
        </message>
        <message>
            <source>Create failed</source>
            <translation>Не удалось создать</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks</source>
            <translation>Создано пространство имён %1 из %2 блоков</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks, but attaching it failed</source>
            <translation>Создано пространство имён %1 из %2 блоков, но подключить его не удалось</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDeleteNamespace</name>
        <message>
            <source>Deleting namespace</source>
            <translation>Удаление пространства имён</translation>
        </message>
        <message>
            <source>Deleted OK</source>
            <translation>Успешно удалено</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Не удалось удалить</translation>
        </message>
        <message>
            <source>Delete failed, possibly because of a private namespace on the other port</source>
            <translation>Не удалось удалить; возможно, из-за частного пространства имён на другом порте</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemAttachNamespace</name>
        <message>
            <source>Attaching namespace</source>
            <translation>Подключение пространства имён</translation>
        </message>
        <message>
            <source>Attached OK</source>
            <translation>Успешно подключено</translation>
        </message>
        <message>
            <source>Attach failed</source>
            <translation>Не удалось подключить</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDetachNamespace</name>
        <message>
            <source>Detaching namespace</source>
            <translation>Отключение пространства имён</translation>
        </message>
        <message>
            <source>Detached OK</source>
            <translation>Успешно отключено</translation>
        </message>
        <message>
            <source>Detach failed</source>
            <translation>Не удалось отключить</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemInitialScan</name>
        <message>
            <source>Scanning network</source>
            <translation>Сканирование сети</translation>
        </message>
        <message>
            <source>Detecting devices</source>
            <translation>Обнаружение устройств</translation>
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
            <source>Type</source>
            <translation>Тип</translation>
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
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set password:&lt;/b&gt; the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Setting it makes the program generate a master password of 32 characters, the drive's serial number followed by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it safe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your user password:&lt;/b&gt; remove the password protection with the master password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Protection feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the master password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Защита паролем&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Установка пароля:&lt;/b&gt; пароль пользователя содержит от 8 до 32 символов: a–z, A–Z и 0–9, без пробелов. При установке программа создаёт мастер-пароль из 32 символов: серийный номер накопителя и 20 букв. Мастер-пароль показывается только один раз и является единственным способом удалить пароль пользователя: храните его в надёжном месте.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Если вы забыли пароль пользователя:&lt;/b&gt; снимите защиту с помощью мастер-пароля.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Разблокировка Portable SSD:&lt;/b&gt; введите пароль в поле пароля и нажмите кнопку «Разблокировать». На другом компьютере для разблокировки накопителя нужна эта программа.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Снятие защиты паролем с Portable SSD:&lt;/b&gt; нажмите «Удалить пароль» и введите мастер-пароль.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be made usable again by a secure erase, which deletes all data on it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click Unlock device. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; while the drive is unlocked, click Change Password and enter the new password and hint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Защита паролем&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Установка пароля:&lt;/b&gt; выберите пароль из 4–32 букв (a–z, A–Z) и цифр (0–9) без пробелов и обязательную подсказку длиной не менее 4 символов. После отключения и повторного подключения накопитель заблокирован до ввода пароля.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Если вы потеряли пароль:&lt;/b&gt; восстановить пароль нельзя. Снова пользоваться накопителем можно только после безопасного стирания, которое удаляет все данные.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Разблокировка Portable SSD:&lt;/b&gt; введите пароль в поле пароля и нажмите «Разблокировать». На другом компьютере для разблокировки накопителя нужна эта программа.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Изменение пароля:&lt;/b&gt; на разблокированном накопителе нажмите «Изменить пароль» и введите новый пароль и подсказку.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Снятие блокировки паролем с Portable SSD:&lt;/b&gt; нажмите «Удалить пароль» и введите текущий пароль.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; click Change Password and enter the current and the new password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Защита паролем&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Установка пароля:&lt;/b&gt; выберите пароль из 8–32 символов: a–z, A–Z и 0–9, без пробелов. После отключения и повторного подключения накопитель заблокирован до ввода пароля.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Если вы потеряли пароль:&lt;/b&gt; восстановить пароль нельзя. Накопитель можно только сбросить на странице «Безопасное стирание» с помощью PSID, который напечатан на накопителе в виде 32 буквенно-цифровых символов или считывается из его 2D-кода. Сброс стирает все данные на накопителе.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Разблокировка Portable SSD:&lt;/b&gt; введите пароль в поле пароля и нажмите кнопку «Разблокировать».&lt;/li&gt;&lt;li&gt;&lt;b&gt;Изменение пароля:&lt;/b&gt; нажмите «Изменить пароль» и введите текущий и новый пароль.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Снятие блокировки паролем с Portable SSD:&lt;/b&gt; нажмите «Удалить пароль» и введите текущий пароль.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Показывает атрибуты технологии самоконтроля, анализа и отчётности (SMART, Self-Monitoring, Analysis and Reporting Technology). Они помогают понять, есть ли у SSD неполадки. &lt;p&gt;Типы атрибутов SMART:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;износ — показатели, которые отражают срок службы SSD или влияют на него &lt;/li&gt;&lt;li&gt;работа — общая работа SSD во время использования &lt;/li&gt;&lt;li&gt;сведения — условия, в которых используется SSD&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Выберите: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Десятичный — идентификаторы и все значения показываются в десятичном виде&lt;/li&gt;&lt;li&gt;Шестнадцатеричный — идентификаторы и все значения показываются в шестнадцатеричном виде&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Чтобы увидеть текущее значение или состояние атрибута, наведите указатель мыши на его строку. Чтобы показать описание атрибута, щёлкните его строку. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Избыточное выделение &lt;/h2&gt;&lt;p&gt;Чтобы продлить срок службы и повысить производительность SSD, можно зарезервировать дополнительное пространство в самом большом разделе SSD в пределах, допускаемых операционной системой. &lt;p&gt;Эта функция поддерживается только в Windows для разделов с файловой системой NTFS. &lt;p&gt;Самый большой раздел выбирается автоматически. Отображается занятое и свободное пространство, а также пространство, уже выделенное под резерв. &lt;p&gt;С помощью ползунка задайте объём пространства для дополнительного резерва или введите его в ГиБ, затем нажмите &lt;b&gt;Применить&lt;/b&gt;. Процесс может занять несколько минут; по завершении появится сообщение. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Определение ёмкости: VEDRIX считает мегабайт (МБ) равным 1 000 000 байт, &lt;br&gt;гигабайт (ГБ) — 1 000 000 000 байт и &lt;br&gt;терабайт (ТБ) — 1 000 000 000 000 байт.  &lt;p&gt;Операционная система компьютера, однако, указывает ёмкость в степенях двойки, считая 1 ГБ = 2&lt;sup&gt;30&lt;/sup&gt; = 1 073 741 824 байт, и поэтому показывает меньшую ёмкость. &lt;br&gt;Кибибайт (КиБ) — это 2&lt;sup&gt;10&lt;/sup&gt;, или 1 024 байт, &lt;br&gt;мебибайт (МиБ) — 2&lt;sup&gt;20&lt;/sup&gt;, или 1 048 576 байт, &lt;br&gt;гибибайт (ГиБ) — 2&lt;sup&gt;30&lt;/sup&gt;, или 1 073 741 824 байт и &lt;br&gt;тебибайт (ТиБ) — 2&lt;sup&gt;40&lt;/sup&gt;, или 1 099 511 627 776 байт.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: where the drive has several namespaces, each can have a format of its own.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the metadata kept with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Secure Erase Setting&lt;/b&gt;: No secure erase only makes the data inaccessible to the operating system; User data erase erases the user data; Crypto erase deletes the encryption key.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protection Information&lt;/b&gt;: the protection kept in the metadata.&lt;/p&gt;&lt;p&gt;Click Format to apply the choices.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Низкоуровневый формат накопителя NVMe можно изменить, в том числе с безопасным стиранием.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Пространство имён&lt;/b&gt;: если их на накопителе несколько, у каждого может быть свой формат.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Формат&lt;/b&gt;: размер логического блока (размер данных LBA, например 512 или 4096 байт) и метаданные.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Режим безопасного стирания&lt;/b&gt;: «Без безопасного стирания» лишь делает данные недоступными для операционной системы; «Стирание данных пользователя» стирает данные; «Криптографическое стирание» удаляет ключ шифрования.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Информация о защите&lt;/b&gt;: защита, хранимая в метаданных.&lt;/p&gt;&lt;p&gt;Нажмите «Форматировать», чтобы применить выбор.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.</source>
            <translation>&lt;p&gt;&lt;p&gt;Определение ёмкости: производитель считает 1 мегабайт (МБ) = 10^6 байт, 1 гигабайт (ГБ) = 10^9 байт и 1 терабайт (ТБ) = 10^12 байт. Операционная система указывает ёмкость в степенях двойки: 1 КиБ = 1024 байта, 1 МиБ = 1024^2 байт, 1 ГиБ = 1024^3 байт и 1 ТиБ = 1024^4 байт, поэтому показывает меньшее число.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure Erase or Revert Device &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Secure Erase&lt;/b&gt; erases all data on the drive and keeps any password. The drive must be unlocked or have no password protection.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert Device&lt;/b&gt; erases all data and removes the password, returning the drive to its factory state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected drive.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Безопасное стирание или сброс устройства &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Безопасное стирание&lt;/b&gt; удаляет все данные на накопителе и сохраняет пароль, если он задан. Накопитель должен быть разблокирован или не защищён.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Сброс устройства&lt;/b&gt; удаляет все данные и пароль, возвращая накопитель к заводскому состоянию. Для него нужен PSID с этикетки накопителя; он работает с заблокированными, разблокированными и незащищёнными накопителями.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Безопасное стирание делает все данные на накопителе невосстановимыми и возвращает накопитель в неинициализированное состояние.&lt;/p&gt;&lt;p&gt;Нажмите «Стереть», подтвердите кнопкой ОК и дождитесь сообщения об успехе. Если стирание не удалось, потому что накопитель заблокирован, закройте приложения, открывшие на нём файлы, и повторите попытку.&lt;/p&gt;&lt;p&gt;Некоторые семейства накопителей нельзя стереть из работающей системы. Для них используйте загрузочный носитель: выберите USB-накопитель, нажмите «Создать» («Обновить», если его нет в списке), измените порядок загрузки компьютера, загрузитесь с USB-накопителя, чтобы стереть накопитель, а затем восстановите порядок загрузки.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure erase  &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Безопасное стирание  &lt;/h2&gt;&lt;p&gt;Безопасное стирание делает все данные на накопителе невосстановимыми и возвращает накопитель в неинициализированное состояние.&lt;/p&gt;&lt;p&gt;Нажмите «Стереть», подтвердите кнопкой ОК и дождитесь сообщения об успехе. Если стирание не удалось, потому что накопитель заблокирован, закройте приложения, открывшие на нём файлы, и повторите попытку.&lt;/p&gt;&lt;p&gt;Некоторые семейства накопителей нельзя стереть из работающей системы. Для них используйте загрузочный носитель: выберите USB-накопитель, нажмите «Создать» («Обновить», если его нет в списке), измените порядок загрузки компьютера, загрузитесь с USB-накопителя, чтобы стереть накопитель, а затем восстановите порядок загрузки.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide "real world" figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Тест производительности&lt;/h2&gt;Запускает базовый набор тестов для оценки производительности диска в вашей системе. Они дают «реальные» значения с учётом накладных расходов файловой системы, драйвера устройства и операционной системы и не отражают чистую скорость самого диска. &lt;p&gt;Для надёжных результатов убедитесь, что во время теста в системе не работают другие приложения. Для запуска теста на диске должна быть файловая система.&lt;p&gt;Нажмите &lt;b&gt;Запустить&lt;/b&gt;, чтобы начать тест. Во время его выполнения можно нажать &lt;b&gt;Остановить&lt;/b&gt;, чтобы прервать операцию.&lt;p&gt; Вначале показываются последние записанные результаты; они также включаются в каждый сохраняемый пакет поддержки.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;How the drive is connected and how fast the link runs.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; The link runs at the drive's best speed.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; The link runs below it: for SATA, check that the controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the drive's generation.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Интерфейс&lt;/b&gt;&lt;p&gt;Как подключён накопитель и с какой скоростью работает канал.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Канал работает на наибольшей скорости накопителя.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Канал работает медленнее: для SATA убедитесь, что контроллер работает в режиме AHCI (в BIOS и, для драйвера storahci, в реестре) и порт поддерживает 6 Гбит/с; для USB используйте порт USB 3; для PCIe используйте слот с достаточным числом линий поколения накопителя.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Capacity&lt;/b&gt;&lt;p&gt;The summary shows the space of every volume on the drive, the space that no volume uses (unallocated), system partitions without a drive letter, and partitions that cannot be read.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Ёмкость&lt;/b&gt;&lt;p&gt;Сводка показывает объём каждого тома на накопителе, пространство, не занятое томами (нераспределённое), системные разделы без буквы диска и разделы, которые не удаётся прочитать.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it shows the same space as a smaller number.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Ёмкость считается в степенях десяти (1 МБ = 1 000 000 байт, 1 ГБ = 1000 МБ, 1 ТБ = 1000 ГБ); Windows считает в степенях двойки (КиБ, МиБ, ГиБ: 1 ГиБ = 1024 МиБ), поэтому показывает тот же объём меньшим числом.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Drive Health&lt;/b&gt;&lt;p&gt;The percentage of the drive's rated life that is left.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Good. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Plan to replace the drive. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Back up your data and replace the drive.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Состояние накопителя&lt;/b&gt;&lt;p&gt;Доля номинального ресурса накопителя, которая ещё осталась.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Хорошее. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Запланируйте замену накопителя. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Сохраните резервную копию данных и замените накопитель.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;SSD's Sensor Temperature&lt;/b&gt;&lt;p&gt;The temperature the drive's own sensor reports.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Safe. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Near the drive's maximum: improve the air flow. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Too hot: act now, the drive may slow down to protect itself.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Температура датчика SSD&lt;/b&gt;&lt;p&gt;Температура, которую сообщает собственный датчик накопителя.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Безопасная. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Близка к максимуму накопителя: улучшите охлаждение. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Слишком высокая: примите меры сейчас, накопитель может замедлиться для самозащиты.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Some NVMe drives use part of the computer's memory as a cache. HMPRE is the size the drive prefers, HMMIN the least it can use.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Enabled at the preferred size. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Enabled below it. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Disabled.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Буфер памяти хоста&lt;/b&gt;&lt;p&gt;Некоторые накопители NVMe используют часть памяти компьютера как кэш. HMPRE — предпочтительный для накопителя размер, HMMIN — наименьший допустимый.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Включён с предпочтительным размером. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Включён с меньшим размером. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Отключён.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SSD details &lt;/h2&gt;&lt;p&gt;Shows details about your SSD, which may be needed when requesting help from VEDRIX Customer Support. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Сведения об SSD &lt;/h2&gt;&lt;p&gt;Сведения о вашем SSD, которые могут понадобиться при обращении в службу поддержки VEDRIX. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Contact us&lt;/h2&gt;&lt;p&gt;If you do not find the information you need in the Help or in the Installation Guide, you can contact VEDRIX Customer Support.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Связаться с нами&lt;/h2&gt;&lt;p&gt;Если нужных сведений нет ни в справке, ни в руководстве по установке, обратитесь в службу поддержки VEDRIX.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Save support package &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with a possible fault on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that provide them. &lt;p&gt;Note: the preview of the support package report will be displayed in your selected user interface language, but the report contained in the support package itself will always be in English. The same information is however available in both cases.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Сохранение пакета поддержки &lt;/h2&gt;&lt;p&gt;Если вы обратитесь в службу поддержки VEDRIX за помощью в связи с возможной неисправностью SSD, специалисты могут попросить вас сохранить и отправить нам zip-файл со сведениями о компьютере и SSD. В zip-файл также входят журналы работы тех SSD, которые их ведут. &lt;p&gt;Примечание: предварительный просмотр отчёта пакета поддержки отображается на выбранном языке интерфейса, но сам отчёт в пакете всегда составлен на английском. Сведения в обоих случаях одинаковы.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Monitoring &lt;/h2&gt;&lt;p&gt;Monitoring tells you when firmware updates are available. Monitoring can only happen while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the background. &lt;p&gt;To enable continuous monitoring, check &lt;b&gt;Run Drive Steward in background when GUI closed&lt;/b&gt;. &lt;p&gt;(Windows only, when Drive Steward is running from the Program Files folder) To automatically start Drive Steward when you log in to your computer, check &lt;b&gt;Run automatically at login&lt;/b&gt;. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Мониторинг &lt;/h2&gt;&lt;p&gt;Мониторинг сообщает о доступных обновлениях микропрограммы. Он работает, только пока запущен Drive Steward. Чтобы диск отслеживался постоянно, оставьте Drive Steward работать в фоновом режиме. &lt;p&gt;Для непрерывного мониторинга установите флажок &lt;b&gt;Оставлять Drive Steward работать в фоне после закрытия окна&lt;/b&gt;. &lt;p&gt;(Только в Windows, если Drive Steward запущен из папки Program Files) Чтобы Drive Steward запускался автоматически при входе в систему, установите флажок &lt;b&gt;Запускать автоматически при входе в систему&lt;/b&gt;. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Logging &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.&lt;p&gt;The file name is in the format **user**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;This log file contains information to help diagnose issues with Drive Steward operation, but does not contain any personal information.</source>
            <translation>&lt;h2&gt;Журнал &lt;/h2&gt;&lt;p&gt;Если вы обратитесь в службу поддержки VEDRIX в связи с неполадкой Drive Steward, специалисты могут попросить вас прислать файл журнала вашей установки.&lt;p&gt;Имя файла имеет вид **пользователь**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ддммгггг&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;Этот файл журнала содержит сведения для диагностики неполадок в работе Drive Steward, но не содержит никаких личных данных.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Language&lt;/h2&gt;When it first runs, Drive Steward automatically selects the most appropriate user interface language based on your system’s locale. If you wish to use a different language, select it from the drop down list of available languages. The software will automatically restart to begin using this new language.</source>
            <translation>&lt;h2&gt;Язык&lt;/h2&gt;При первом запуске Drive Steward автоматически выбирает наиболее подходящий язык интерфейса по региональным параметрам системы. Чтобы использовать другой язык, выберите его в раскрывающемся списке доступных языков. Программа автоматически перезапустится и начнёт работать на новом языке.</translation>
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
        <message>
            <source>Couldn't write temporary file</source>
            <translation>Не удалось записать временный файл</translation>
        </message>
        <message>
            <source>Failed to read file</source>
            <translation>Не удалось прочитать файл</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Не удалось записать файл</translation>
        </message>
        <message>
            <source>Benchmark failed to create a suitable temporary file</source>
            <translation>Не удалось создать подходящий временный файл для теста</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <translation>Операция отменена</translation>
        </message>
        <message>
            <source>Couldn't download bootable image file</source>
            <translation>Не удалось загрузить файл загрузочного образа</translation>
        </message>
        <message>
            <source>Couldn't download firmware</source>
            <translation>Не удалось загрузить микропрограмму</translation>
        </message>
        <message>
            <source>Couldn't write to USB media</source>
            <translation>Не удалось выполнить запись на USB-носитель</translation>
        </message>
        <message>
            <source>Couldn't open file for reading</source>
            <translation>Не удалось открыть файл для чтения</translation>
        </message>
        <message>
            <source>Couldn't open file for writing</source>
            <translation>Не удалось открыть файл для записи</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>Failed to unmount</source>
            <translation>Не удалось отключить том</translation>
        </message>
        <message>
            <source>File system operation failed</source>
            <translation>Ошибка операции файловой системы</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <translation>Недопустимый файл</translation>
        </message>
        <message>
            <source>The downloaded file failed security checks</source>
            <translation>Загруженный файл не прошёл проверку безопасности</translation>
        </message>
        <message>
            <source>Process aborted by user</source>
            <translation>Процесс прерван пользователем</translation>
        </message>
        <message>
            <source>Unexpected format NVMe parameter</source>
            <translation>Непредвиденный параметр форматирования NVMe</translation>
        </message>
        <message>
            <source>Tools update failed</source>
            <translation>Не удалось обновить программу</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
        <message>
            <source>Couldn't download drelk utility</source>
            <translation>Не удалось загрузить утилиту drelk</translation>
        </message>
        <message>
            <source>Couldn't write ISO file</source>
            <translation>Не удалось записать ISO-файл</translation>
        </message>
        <message>
            <source>Don't recognise this device</source>
            <translation>Устройство не распознано</translation>
        </message>
        <message>
            <source>Couldn't connect to server</source>
            <translation>Не удалось подключиться к серверу</translation>
        </message>
        <message>
            <source>Drive contains the Operating System</source>
            <translation>На диске находится операционная система</translation>
        </message>
        <message>
            <source>Secure erase failed</source>
            <translation>Ошибка безопасного стирания</translation>
        </message>
        <message>
            <source>Trim failed</source>
            <translation>Ошибка TRIM</translation>
        </message>
        <message>
            <source>Power-loss test failed</source>
            <translation>Ошибка проверки на отключение питания</translation>
        </message>
        <message>
            <source>Firmware update failed</source>
            <translation>Ошибка обновления микропрограммы</translation>
        </message>
        <message>
            <source>File path is empty</source>
            <translation>Путь к файлу не указан</translation>
        </message>
        <message>
            <source>No temperature attribute</source>
            <translation>Нет атрибута температуры</translation>
        </message>
        <message>
            <source>No lifetime remaining attribute</source>
            <translation>Нет атрибута оставшегося ресурса</translation>
        </message>
        <message>
            <source>Failed to enable or disable the boot GUI screen</source>
            <translation>Не удалось включить или отключить графический экран загрузки</translation>
        </message>
        <message>
            <source>Failed to enable or disable hibernate</source>
            <translation>Не удалось включить или отключить режим гибернации</translation>
        </message>
        <message>
            <source>Failed to set virtual memory</source>
            <translation>Не удалось настроить виртуальную память</translation>
        </message>
        <message>
            <source>Failed to enable or disable pre/super-fetch</source>
            <translation>Не удалось включить или отключить Prefetch/Superfetch</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Операция не поддерживается операционной системой</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Ошибка операции с реестром</translation>
        </message>
        <message>
            <source>Subprocess failed</source>
            <translation>Ошибка дочернего процесса</translation>
        </message>
        <message>
            <source>No such item</source>
            <translation>Элемент не найден</translation>
        </message>
        <message>
            <source>Firmware update is supported only when in AHCI mode</source>
            <translation>Обновление микропрограммы поддерживается только в режиме AHCI</translation>
        </message>
        <message>
            <source>Error code: </source>
            <translation>Код ошибки: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TrestanCore</name>
        <message>
            <source>Not started: the program is closing</source>
            <translation>Не запущено: программа завершает работу</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveDetailsPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Ёмкость</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Температура датчика SSD</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Буфер памяти хоста</translation>
        </message>
        <message>
            <source>Device health optimal</source>
            <translation>Состояние устройства оптимальное</translation>
        </message>
        <message>
            <source>Device temperature within normal range</source>
            <translation>Температура устройства в пределах нормы</translation>
        </message>
        <message>
            <source>* System Disk</source>
            <translation>* Системный диск</translation>
        </message>
        <message>
            <source>Unlock Device</source>
            <translation>Разблокировать устройство</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Оповещения</translation>
        </message>
        <message>
            <source>SSD Details</source>
            <translation>Сведения о SSD</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Обновление прошивки</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Форматировать NVMe™</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Безопасность</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Сводка</translation>
        </message>
        <message>
            <source>Serial: &lt;b&gt;</source>
            <translation>Серийный номер: &lt;b&gt;</translation>
        </message>
        <message>
            <source>&lt;/b&gt;</source>
            <translation>&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Недоступно</translation>
        </message>
        <message>
            <source>Replace SSD immediately</source>
            <translation>Немедленно замените SSD</translation>
        </message>
        <message>
            <source>Consider replacing SSD to prevent data loss</source>
            <translation>Рекомендуется заменить SSD во избежание потери данных</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>Device temperature critical. Urgent action required</source>
            <translation>Критическая температура устройства. Требуются срочные меры</translation>
        </message>
        <message>
            <source>Device temperature approaching maximum safe range</source>
            <translation>Температура устройства приближается к максимально безопасной</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Всего</translation>
        </message>
        <message>
            <source>HMB disabled in registry </source>
            <translation>HMB отключён в реестре </translation>
        </message>
        <message>
            <source>OS has allocated the preferred size</source>
            <translation>ОС выделила предпочтительный размер</translation>
        </message>
        <message>
            <source>OS failed to allocate minimum size</source>
            <translation>ОС не удалось выделить минимальный размер</translation>
        </message>
        <message>
            <source>OS has allocated the minimum size</source>
            <translation>ОС выделила минимальный размер</translation>
        </message>
        <message>
            <source>OS was unable to allocate the preferred size</source>
            <translation>ОС не удалось выделить предпочтительный размер</translation>
        </message>
        <message>
            <source>%1 Downloaded
Power cycle device</source>
            <translation>%1 загружена
Выключите и включите устройство</translation>
        </message>
        <message>
            <source>%1 Downloaded
Restart required</source>
            <translation>%1 загружена
Требуется перезагрузка</translation>
        </message>
        <message>
            <source>Firmware update available
%1</source>
            <translation>Доступно обновление прошивки
%1</translation>
        </message>
        <message>
            <source>Drive picture</source>
            <translation>Изображение накопителя</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveOverviewPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Диск </translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Температура</translation>
        </message>
        <message>
            <source>Life Left</source>
            <translation>Оставшийся ресурс</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Ёмкость</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Прошивка</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>View Details</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Запрос...</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>Доступна %1</translation>
        </message>
        <message>
            <source>Latest</source>
            <translation>Актуальная</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::FormatNVMPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Advanced Format</source>
            <translation>Расширенное форматирование</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Namespace: </source>
            <translation>Пространство имён: </translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Формат:</translation>
        </message>
        <message>
            <source>Secure Erase Setting</source>
            <translation>Режим безопасного стирания</translation>
        </message>
        <message>
            <source>Protection Information</source>
            <translation>Информация о защите</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Форматировать</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Состояние...</translation>
        </message>
        <message>
            <source>No namespaces exist</source>
            <translation>Пространства имён отсутствуют</translation>
        </message>
        <message>
            <source>ns</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>No secure erase</source>
            <translation>Без безопасного стирания</translation>
        </message>
        <message>
            <source>User data erase</source>
            <translation>Стирание данных пользователя</translation>
        </message>
        <message>
            <source>Crypto erase</source>
            <translation>Криптографическое стирание</translation>
        </message>
        <message>
            <source>No namespaces attached</source>
            <translation>Нет подключённых пространств имён</translation>
        </message>
        <message>
            <source>4096</source>
            <translation>4096</translation>
        </message>
        <message>
            <source>The current format of this namespace could not be read, so it cannot be erased here.</source>
            <translation>Не удалось прочитать текущий формат этого пространства имён, поэтому здесь его нельзя стереть.</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Стереть</translation>
        </message>
        <message>
            <source>Type 0: no protection</source>
            <translation>Тип 0: без защиты</translation>
        </message>
        <message>
            <source>Type 1: LBA guard + ref</source>
            <translation>Тип 1: защита LBA + ссылка</translation>
        </message>
        <message>
            <source>Type 2: LBA guard + ref(-1st)</source>
            <translation>Тип 2: защита LBA + ссылка (кроме 1-го)</translation>
        </message>
        <message>
            <source>Type 3: LBA guard</source>
            <translation>Тип 3: защита LBA</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Накопитель: &lt;b&gt;%1&lt;/b&gt;, серийный номер &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Format will completely erase ALL data on this drive.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;The Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet.&lt;br&gt;&lt;br&gt;Performing a secure erase/format on battery is highly discouraged.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ВНИМАНИЕ: форматирование полностью сотрёт ВСЕ данные на этом накопителе.&lt;br&gt;&lt;br&gt;Перед продолжением убедитесь, что ни одно приложение не держит открытыми файлы или папки на этом SSD. Иначе операционная система может отклонить операцию.&lt;br&gt;&lt;br&gt;Портативный SSD должен быть подключён к компьютеру, который питается напрямую от электросети.&lt;br&gt;&lt;br&gt;Безопасное стирание или форматирование при работе от батареи крайне не рекомендуется.&lt;br&gt;&lt;br&gt;Нажмите ОК, чтобы начать форматирование.</translation>
        </message>
        <message>
            <source>drive</source>
            <translation>накопителе</translation>
        </message>
        <message>
            <source>CAUTION: Format will permanently erase ALL data on this %1.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ВНИМАНИЕ: форматирование безвозвратно сотрёт ВСЕ данные на этом %1.&lt;br&gt;&lt;br&gt;Перед продолжением убедитесь, что ни одно приложение не держит открытыми файлы или папки на этом SSD. Иначе операционная система может отклонить операцию.&lt;br&gt;&lt;br&gt;Нажмите ОК, чтобы начать форматирование.</translation>
        </message>
        <message>
            <source>Confirm NVMe™ Format</source>
            <translation>Подтверждение форматирования NVMe™</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Форматирование NVMe™</translation>
        </message>
        <message>
            <source>Format is not supported on primary drives or drives in use. Please use USB bootable media to perform the format.</source>
            <translation>Форматирование системных и используемых накопителей не поддерживается. Для форматирования используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive.</source>
            <translation>Драйвер устройства не позволяет выполнить форматирование NVMe™ непосредственно на этом накопителе.</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ВНИМАНИЕ: конфигурация системы может не позволить безопасное стирание этого накопителя.&lt;br&gt;&lt;br&gt;Можно попробовать выполнить его с загрузочного USB-носителя, но попытка может не удаться.&lt;br&gt;&lt;br&gt;&lt;b&gt;Продолжить?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive. &lt;br&gt;Please use USB bootable media to perform the format.</source>
            <translation>Драйвер устройства не позволяет выполнить форматирование NVMe™ непосредственно на этом накопителе. &lt;br&gt;Для форматирования используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>Error: Format NVM is not supported by your device driver. Please use USB bootable media to perform the format.</source>
            <translation>Ошибка: драйвер устройства не поддерживает Format NVM. Для форматирования используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>Unable to erase/format locked NVMe™ device</source>
            <translation>Невозможно стереть/отформатировать заблокированное устройство NVMe™</translation>
        </message>
        <message>
            <source>ALL data on this %1 will be permanently erased.</source>
            <translation>ВСЕ данные на этом %1 будут безвозвратно удалены.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked. Please use USB bootable media to perform the format.</source>
            <translation>Windows не показывает диск для этого пространства имён, поэтому нельзя проверить, используется ли оно. Для форматирования используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the computer running until it has ended.</source>
            <translation>Форматирование нельзя остановить после начала: накопитель выполняет его как одну команду. Не выключайте компьютер до его окончания.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureEraseOrFormatPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>NVMe™ Format</source>
            <translation>Форматирование NVMe™</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Create Bootable Format NVMe™ Tool</source>
            <translation>Создать загрузочное средство форматирования NVMe™</translation>
        </message>
        <message>
            <source>Create Bootable Erase Tool</source>
            <translation>Создать загрузочное средство стирания</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureErasePane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.</source>
            <translation>ВНИМАНИЕ: безопасное стирание безвозвратно удалит ВСЕ данные на этом SSD и оставит его неотформатированным.</translation>
        </message>
        <message>
            <source>Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a power source/electrical outlet while performing secure erase.</source>
            <translation>Примечание: на мобильных устройствах настоятельно рекомендуется на время безопасного стирания подключить компьютер напрямую к электросети.</translation>
        </message>
        <message>
            <source>Performing a secure erase on battery is highly discouraged.</source>
            <translation>Безопасное стирание при работе от батареи крайне не рекомендуется.</translation>
        </message>
        <message>
            <source>For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port during a secure erase procedure.</source>
            <translation>Для пользователей портативного SSD: на время безопасного стирания настоятельно рекомендуется подключить его к порту USB 3.0.</translation>
        </message>
        <message>
            <source>In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet. </source>
            <translation>Кроме того, портативный SSD должен быть подключён к компьютеру, питающемуся напрямую от электросети. </translation>
        </message>
        <message>
            <source>Performing a secure erase on battery, or on USB 2.0 is highly discouraged.</source>
            <translation>Безопасное стирание от батареи или через USB 2.0 крайне не рекомендуется.</translation>
        </message>
        <message>
            <source>CAUTION: It is not possibe to secure erase this device as it is password locked.</source>
            <translation>ВНИМАНИЕ: это устройство заблокировано паролем, безопасное стирание невозможно.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Overwrite Media</source>
            <translation>Перезапись носителя</translation>
        </message>
        <message>
            <source>“Secure Erase” of this SSD only renders the data on the drive inaccessible. To physically erase data existing in the user-accessible area of the drive, we recommend executing “Overwrite Media” first, followed by “Secure Erase”. (Note: “Overwrite Media” could take an hour or more to complete; this and "Secure Erase" may require a bootable Drive Steward).</source>
            <translation>«Безопасное стирание» этого SSD лишь делает данные недоступными. Чтобы физически стереть данные в доступной пользователю области, рекомендуем сначала выполнить «Перезапись носителя», а затем «Безопасное стирание». (Примечание: «Перезапись носителя» может занять час и более; для неё и "Безопасного стирания" может потребоваться загрузочный Drive Steward.)</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Стереть</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Состояние...</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Сброс устройства</translation>
        </message>
        <message>
            <source>CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.
If the device has no password set, the user data will remain.</source>
            <translation>ВНИМАНИЕ: сброс удалит все данные пользователя и пароли и вернёт устройство к заводскому состоянию.
Если пароль не задан, данные пользователя сохранятся.</translation>
        </message>
        <message>
            <source>It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is powered from a power source/electrical outlet during the revert.</source>
            <translation>На время сброса настоятельно рекомендуется подключить портативный SSD к порту USB 3.0 компьютера, питающегося от электросети.</translation>
        </message>
        <message>
            <source>Overwriting %1 ...</source>
            <translation>Перезапись %1 ...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Прервать</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Перезаписать</translation>
        </message>
        <message>
            <source>Secure erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform the secure erase.</source>
            <translation>Безопасное стирание системных и используемых накопителей не поддерживается. Используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. </source>
            <translation>Конфигурация системы не позволяет выполнить безопасное стирание этого накопителя напрямую. </translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ВНИМАНИЕ: конфигурация системы может не позволить безопасное стирание этого накопителя.&lt;br&gt;&lt;br&gt;Можно попробовать выполнить его с загрузочного USB-носителя, но попытка может не удаться.&lt;br&gt;&lt;br&gt;&lt;b&gt;Продолжить?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive.  Please use USB bootmedia to perform the secure erase.</source>
            <translation>Конфигурация системы не позволяет выполнить безопасное стирание этого накопителя напрямую.  Используйте загрузочный USB-носитель.</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Накопитель: &lt;b&gt;%1&lt;/b&gt;, серийный номер &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;</source>
            <translation>ВНИМАНИЕ: безопасное стирание безвозвратно удалит ВСЕ данные на этом SSD и оставит его неотформатированным.&lt;br&gt;&lt;br&gt;Перед продолжением убедитесь, что ни одно приложение не держит открытыми файлы или папки на этом SSD. Иначе операционная система может отклонить операцию.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;This process may take approximately ten minutes to complete. Drive Steward may report it has become unresponsive, however do NOT close the application until secure erase has been reported as complete. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>&lt;b&gt;Процесс может занять около десяти минут. Drive Steward может казаться зависшим, но НЕ закрывайте приложение, пока не появится сообщение о завершении безопасного стирания. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>In order to secure erase this drive, %1 must suspend and resume your system. If your system does not resume or restart within 2 minutes, please manually wake up your system.&lt;br&gt;&lt;br&gt;</source>
            <translation>Для безопасного стирания этого накопителя %1 должна перевести систему в спящий режим и разбудить её. Если система не проснётся или не перезагрузится в течение 2 минут, разбудите её вручную.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>Press OK to start the secure erase.</source>
            <translation>Нажмите ОК, чтобы начать безопасное стирание.</translation>
        </message>
        <message>
            <source>Confirm Secure Erase</source>
            <translation>Подтверждение безопасного стирания</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>Secure Erase Complete. Please power cycle the device to resynchronise.</source>
            <translation>Безопасное стирание завершено. Выключите и снова включите устройство для повторной синхронизации.</translation>
        </message>
        <message>
            <source>Confirm Revert Device</source>
            <translation>Подтверждение сброса устройства</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been set.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>&lt;b&gt;ВНИМАНИЕ: сброс сотрёт ВСЕ данные и удалит пароли устройства, если они заданы.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Продолжить?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!&lt;/b&gt;</source>
            <translation>&lt;b&gt;ВНИМАНИЕ! НЕ ОТКЛЮЧАЙТЕ УСТРОЙСТВО ВО ВРЕМЯ ЭТОГО ПРОЦЕССА — ОНО МОЖЕТ НАВСЕГДА ВЫЙТИ ИЗ СТРОЯ!&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Device reverted. Please power cycle the device to resynchronise.</source>
            <translation>Устройство сброшено. Выключите и снова включите устройство для повторной синхронизации.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed. Too many attempts. Please power cycle device to try again.</source>
            <translation>ВНИМАНИЕ: сброс не выполнен. Слишком много попыток. Выключите и снова включите устройство, чтобы повторить.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed.</source>
            <translation>ВНИМАНИЕ: сброс не выполнен.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BenchmarkPane</name>
        <message>
            <source>Benchmark</source>
            <translation>Тест производительности</translation>
        </message>
        <message>
            <source>Provides a quick benchmark to evaluate the performance of your drive in your system under a set of representative workloads.</source>
            <translation>Быстрый тест для оценки производительности диска в вашей системе на наборе типичных рабочих нагрузок.</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Чтение</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Sequential
(128KiB)</source>
            <translation>Последовательно
(128KiB)</translation>
        </message>
        <message>
            <source>Random
(4KiB)</source>
            <translation>Случайно
(4KiB)</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Минимум</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Среднее</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Задержка</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Запустить</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>Выполняется...</translation>
        </message>
        <message>
            <source>Waiting for background network activity to stop</source>
            <translation>Ожидание завершения фоновой сетевой активности</translation>
        </message>
        <message>
            <source>Benchmark not supported on bootable Drive Steward</source>
            <translation>Тест производительности не поддерживается в загрузочной версии Drive Steward</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemBenchmark</name>
        <message>
            <source>Benchmarking...</source>
            <translation>Выполняется тест...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ChangePasswordPopUp</name>
        <message>
            <source>Change Password</source>
            <translation>Изменить пароль</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Текущий пароль</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Новый пароль</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Подтверждение пароля</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Enter your current password (8-32 characters)</source>
            <translation>Введите текущий пароль (8–32 символа)</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 characters)</source>
            <translation>Введите новый пароль (8–32 символа)</translation>
        </message>
        <message>
            <source>Please confirm your new password (8-32 characters)</source>
            <translation>Подтвердите новый пароль (8–32 символа)</translation>
        </message>
        <message>
            <source>Illegal character in current password</source>
            <translation>Недопустимый символ в текущем пароле</translation>
        </message>
        <message>
            <source>Illegal character in new password</source>
            <translation>Недопустимый символ в новом пароле</translation>
        </message>
        <message>
            <source>Illegal character in confirm password</source>
            <translation>Недопустимый символ в подтверждении пароля</translation>
        </message>
        <message>
            <source>Current password has fewer than 8 characters</source>
            <translation>Текущий пароль короче 8 символов</translation>
        </message>
        <message>
            <source>New password is the same as current password</source>
            <translation>Новый пароль совпадает с текущим</translation>
        </message>
        <message>
            <source>Maximum length for new password reached</source>
            <translation>Достигнута максимальная длина нового пароля</translation>
        </message>
        <message>
            <source>New password has fewer than 8 characters</source>
            <translation>Новый пароль короче 8 символов</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Пароли не совпадают</translation>
        </message>
        <message>
            <source>Confirm password has fewer than 8 characters</source>
            <translation>Подтверждение пароля короче 8 символов</translation>
        </message>
        <message>
            <source>Passwords do not match </source>
            <translation>Пароли не совпадают </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterRemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Удалить пароль</translation>
        </message>
        <message>
            <source>Master password is incorrect</source>
            <translation>Неверный мастер-пароль</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Сбросить устройство</translation>
        </message>
        <message>
            <source>Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 characters.&lt;p&gt;&lt;p&gt;</source>
            <translation>Введите PSID, чтобы снять защиту паролем с этого устройства и сбросить его. PSID состоит из 32 символов.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as Serial Number,PSID)&lt;p&gt;&lt;p&gt;</source>
            <translation>Он указан на этикетке устройства как Opal PSID или считывается из 2D-кода (Data Matrix) (в виде «Серийный номер,PSID»)&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.&lt;p&gt;&lt;p&gt;</source>
            <translation>Будьте внимательны с символами «I/l»: это может быть заглавная «i» или строчная «L».&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.&lt;/b&gt;&lt;/html&gt;</source>
            <translation>&lt;b&gt;ВНИМАНИЕ: ЕСЛИ УСТРОЙСТВО ЗАЩИЩЕНО ПАРОЛЕМ, ВСЕ ДАННЫЕ НА НЁМ БУДУТ СТЁРТЫ.&lt;/b&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device.The master password is 32 characters.

The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Введите мастер-пароль, чтобы снять защиту паролем с устройства. Мастер-пароль состоит из 32 символов.

Первые 12 символов — серийный номер накопителя. Последние 20 символов — заглавные и строчные буквы.

Примечание: в последних 20 символах будьте внимательны с символами «I/l»: это может быть заглавная «i» или строчная «L».</translation>
        </message>
        <message>
            <source>Illegal character</source>
            <translation>Недопустимый символ</translation>
        </message>
        <message>
            <source>Illegal character entered.</source>
            <translation>Введён недопустимый символ.</translation>
        </message>
        <message>
            <source>Both user and master passwords removed.</source>
            <translation>Пароль пользователя и мастер-пароль удалены.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Revert Device did not complete successfully. Please check the PSID and try Revert Device again.</source>
            <translation>Сброс устройства не выполнен. Проверьте PSID и повторите сброс.</translation>
        </message>
        <message>
            <source>WARNING!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>ПРЕДУПРЕЖДЕНИЕ!
 Превышено максимальное число попыток ввода пароля.
 Отключите и снова подключите устройство, чтобы сбросить счётчик.</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device. The master password is %1 characters.

The first %2 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Введите мастер-пароль, чтобы снять защиту паролем с устройства. Длина мастер-пароля (символов): %1.

Первые символы (%2) — серийный номер накопителя. Последние 20 символов — заглавные и строчные буквы.

Примечание: в последних 20 символах будьте внимательны с символами «I/l»: это может быть заглавная «i» или строчная «L».</translation>
        </message>
        <message>
            <source>PSID</source>
            <translation>PSID</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::NVMePasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Создать пароль</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can remove password protection with the master password.</source>
            <translation>Если вы забыли пароль пользователя, защиту можно снять с помощью мастер-пароля.</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Удалить пароль</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Защита паролем</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Пароль на вашем Portable SSD не установлен, устройство сейчас разблокировано.  Чтобы установить пароль, нажмите кнопку «Установить пароль» — начнётся процесс блокировки.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.</source>
            <translation>ВНИМАНИЕ: после блокировки устройства паролем доступ к Portable SSD без этого пароля будет невозможен.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Установить пароль</translation>
        </message>
        <message>
            <source>Please enter user password.&lt;br&gt;&lt;br&gt;If you have forgotten your user password, you can remove the passwords using the master password.</source>
            <translation>Введите пароль пользователя.&lt;br&gt;&lt;br&gt;Если вы забыли пароль пользователя, пароли можно удалить с помощью мастер-пароля.</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Разблокировать</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Ваш Portable SSD защищён паролем.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Чтобы удалить пароль, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Превышено максимальное число попыток. Отключите накопитель от USB-порта и подключите снова, чтобы повторить попытку.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Состояние настроек пароля Portable SSD неизвестно. Отключите накопитель от USB-порта и подключите снова.</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. If you would like to reconfigure your password, please click the button below.</source>
            <translation>Ваш Portable SSD не защищён паролем. Чтобы заново настроить пароль, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The user password can also be removed by providing the master password.</source>
            <translation>Превышено максимальное число попыток. Отключите накопитель от USB-порта и подключите снова, чтобы повторить попытку. Пароль пользователя также можно удалить с помощью мастер-пароля.</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward не может получить доступ к необходимым исполняемым файлам.
Немедленно переустановите Drive Steward.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Until the setup has finished, the master password is kept in %1, which only you can read. The file is deleted when the setup ends.</source>
            <translation>До завершения настройки мастер-пароль хранится в файле %1, который доступен для чтения только вам. Файл удаляется по окончании настройки.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Новый пароль установлен</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Пароль принят</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Файловая система недоступна</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Пароль отклонён</translation>
        </message>
        <message>
            <source>A password setup of the drive with serial number %1 did not finish: the program ended during it. If the drive now asks for a password that you do not have, this master password removes it. Write it down: it is not kept anywhere once you close this window.</source>
            <translation>Настройка пароля накопителя с серийным номером %1 не завершилась: программа закрылась во время неё. Если накопитель теперь запрашивает пароль, которого у вас нет, этот мастер-пароль его удалит. Запишите его: после закрытия этого окна он нигде не хранится.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPages</name>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>ВНИМАНИЕ! НЕ ОТКЛЮЧАЙТЕ УСТРОЙСТВО ВО ВРЕМЯ ЭТОЙ ОПЕРАЦИИ: ОНО МОЖЕТ СТАТЬ НЕРАБОТОСПОСОБНЫМ НАВСЕГДА!</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordProtectionPane</name>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Создать пароль</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Подсказка</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Удалить пароль</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Защита паролем</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Пароль на вашем Portable SSD не установлен, устройство сейчас разблокировано.  Чтобы установить пароль, нажмите кнопку «Установить пароль» — начнётся процесс блокировки.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, as your portable SSD will need to be reformatted and a Secure Erase performed.</source>
            <translation>ВНИМАНИЕ: после блокировки устройства паролем доступ к Portable SSD без этого пароля будет невозможен.  Не теряйте пароль.  Сброс пароля приведёт к потере данных: Portable SSD придётся переформатировать и выполнить безопасное стирание.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Установить пароль</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Превышено максимальное число попыток. Отключите накопитель от USB-порта и подключите снова, чтобы повторить попытку.</translation>
        </message>
        <message>
            <source>Incorrect password entered 5 times. If you are unable to remember the password secure erase can be used to clear the password. Drive will need to be power cycled by removing from USB port and reinserting, before it can be erased.</source>
            <translation>Неверный пароль введён 5 раз. Если вы не помните пароль, его можно удалить безопасным стиранием. Перед стиранием накопитель нужно отключить от USB-порта и подключить снова.</translation>
        </message>
        <message>
            <source>WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE</source>
            <translation>ПРЕДУПРЕЖДЕНИЕ: ЭТО ПРИВЕДЁТ К ПОЛНОЙ ПОТЕРЕ ДАННЫХ НА УСТРОЙСТВЕ</translation>
        </message>
        <message>
            <source>Please enter your password</source>
            <translation>Введите пароль</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Разблокировать</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected. If you would like to change your password, please click the button below.</source>
            <translation>Ваш Portable SSD защищён паролем. Чтобы изменить пароль, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Изменить пароль</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, changed, removed or checked until the drive is power cycled by removing it from the USB port and reinserting it.</source>
            <translation>Защита накопителя заморожена: пароль нельзя установить, изменить, удалить или проверить, пока накопитель не будет отключён от USB-порта и подключён снова.</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Пароль отклонён</translation>
        </message>
        <message>
            <source>hint</source>
            <translation>подсказка</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Пароль принят</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Новый пароль установлен</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordStringFeedPopUp</name>
        <message>
            <source>Progress</source>
            <translation>Ход выполнения</translation>
        </message>
        <message>
            <source>Configuring Password Protection</source>
            <translation>Настройка защиты паролем</translation>
        </message>
        <message>
            <source>WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>ПРЕДУПРЕЖДЕНИЕ! НЕ ОТКЛЮЧАЙТЕ УСТРОЙСТВО ВО ВРЕМЯ ЭТОЙ ОПЕРАЦИИ: ОНО МОЖЕТ СТАТЬ НЕРАБОТОСПОСОБНЫМ НАВСЕГДА!</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute.</source>
            <translation>Drive Steward настраивает защиту паролем на этом устройстве. Это может занять до 1 минуты.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to remove password from your device.</source>
            <translation>Drive Steward пытается удалить пароль с устройства.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to unlock your device.</source>
            <translation>Drive Steward пытается разблокировать устройство.</translation>
        </message>
        <message>
            <source>Failed to configure Password Protection. Please contact VEDRIX Customer Support.</source>
            <translation>Не удалось настроить защиту паролем. Обратитесь в службу поддержки VEDRIX.</translation>
        </message>
        <message>
            <source>Device Password Protection setup successfully.</source>
            <translation>Защита устройства паролем успешно настроена.</translation>
        </message>
        <message>
            <source>Failed to remove password. Checking status of drive....
Window will close if password has been removed</source>
            <translation>Не удалось удалить пароль. Проверка состояния накопителя....
Окно закроется, если пароль был удалён</translation>
        </message>
        <message>
            <source>Password Protection removed from device.</source>
            <translation>Защита паролем снята с устройства.</translation>
        </message>
        <message>
            <source>Device unlock failed.</source>
            <translation>Не удалось разблокировать устройство.</translation>
        </message>
        <message>
            <source>Device unlocked.</source>
            <translation>Устройство разблокировано.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::RemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Удалить пароль</translation>
        </message>
        <message>
            <source>Are you sure you want to remove password protection?</source>
            <translation>Снять защиту паролем?</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Пароль:</translation>
        </message>
        <message>
            <source>Password incorrect</source>
            <translation>Неверный пароль</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Введите пароль</translation>
        </message>
        <message>
            <source>Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to try again.</source>
            <translation>Достигнуто максимальное число попыток. Отключите устройство от USB-порта и подключите снова, чтобы повторить попытку.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Безопасное стирание</translation>
        </message>
        <message>
            <source>Maximum retries reached. In order to remove the password secure erase could be performed but this will delete all user data. Alternatively power cycle the device to reset password attempts.</source>
            <translation>Достигнуто максимальное число попыток. Чтобы удалить пароль, можно выполнить безопасное стирание, но оно удалит все данные пользователя. Либо отключите и снова подключите устройство, чтобы сбросить счётчик попыток.</translation>
        </message>
        <message>
            <source>CAUTION!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>ВНИМАНИЕ!
 Превышено максимальное число попыток ввода пароля.
 Отключите и снова подключите устройство, чтобы сбросить счётчик.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterPasswordPopUp</name>
        <message>
            <source>Master Password</source>
            <translation>Мастер-пароль</translation>
        </message>
        <message>
            <source>Master password is displayed below. </source>
            <translation>Мастер-пароль показан ниже. </translation>
        </message>
        <message>
            <source>If you forget the user and master password the drive will be permanently locked and unusable. </source>
            <translation>Если вы забудете и пароль пользователя, и мастер-пароль, накопитель останется заблокированным навсегда. </translation>
        </message>
        <message>
            <source>The master password is required to remove user password.</source>
            <translation>Мастер-пароль нужен для удаления пароля пользователя.</translation>
        </message>
        <message>
            <source>The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.</source>
            <translation>Мастер-пароль состоит из 32 символов. Первые 12 — серийный номер накопителя, последние 20 — заглавные и строчные буквы.</translation>
        </message>
        <message>
            <source>Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Примечание: в последних 20 символах будьте внимательны с символами «I/l»: это может быть заглавная «i» или строчная «L».</translation>
        </message>
        <message>
            <source>WARNING! 
The master password will not be displayed again. 
Click close button again after made sure you have saved it.</source>
            <translation>ПРЕДУПРЕЖДЕНИЕ! 
Мастер-пароль больше не будет показан. 
Нажмите «Закрыть» ещё раз, когда сохраните его.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TCGPasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Создать пароль</translation>
        </message>
        <message>
            <source>If you want to change your user password, click the button below.</source>
            <translation>Чтобы изменить пароль пользователя, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Изменить пароль</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Удалить пароль</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Защита паролем</translation>
        </message>
        <message>
            <source>Please enter your password.&lt;br&gt;&lt;br&gt;If you have forgotten your password, you can reset the device using revert from the Secure Erase tab, &lt;b&gt; but this will erase all your data.&lt;/b&gt;</source>
            <translation>Введите пароль.&lt;br&gt;&lt;br&gt;Если вы забыли пароль, устройство можно сбросить на вкладке «Безопасное стирание», &lt;b&gt; но все данные будут стёрты.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Разблокировать</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Ваш Portable SSD защищён паролем.</translation>
        </message>
        <message>
            <source> If you would like to change your password, please click the button below.</source>
            <translation> Чтобы изменить пароль, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Чтобы удалить пароль, нажмите кнопку ниже.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Превышено максимальное число попыток. Отключите накопитель от USB-порта и подключите снова, чтобы повторить попытку.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Состояние настроек пароля Portable SSD неизвестно. Отключите накопитель от USB-порта и подключите снова.</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;NOTE: If you want to preserve any data on the device you should copy it off the device before calling Revert Device.&lt;/b&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;ПРИМЕЧАНИЕ: чтобы сохранить данные на устройстве, скопируйте их в другое место перед сбросом устройства.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password. Please reconnect your device and use Revert Device to clear any failed passwords before trying to Set Password again.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Не удалось установить пароль. Подключите устройство заново и выполните сброс, чтобы удалить неудачно установленные пароли, затем снова установите пароль.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;An owner password is set on your Portable SSD, but locking is not enabled. Use Revert Device on the Secure Erase page to clear it before you set a password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;На Portable SSD установлен пароль владельца, но блокировка не включена. Прежде чем установить пароль, удалите его сбросом устройства на странице «Безопасное стирание».&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A password setup of this drive did not finish. If the drive is still not locked after a power cycle, remove the password you chose for that setup with the button below.</source>
            <translation>Настройка пароля этого накопителя не завершилась. Если после отключения и повторного подключения накопитель по-прежнему не заблокирован, удалите кнопкой ниже пароль, выбранный для этой настройки.</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can reset the device using revert from the Secure Erase page, &lt;b&gt;but this will erase all your data.&lt;/b&gt;</source>
            <translation>Если вы забыли пароль пользователя, устройство можно сбросить на странице «Безопасное стирание», &lt;b&gt;но все данные будут стёрты.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Пароль на вашем Portable SSD не установлен, устройство сейчас разблокировано.  Чтобы установить пароль, нажмите кнопку «Установить пароль» — начнётся процесс блокировки.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it. &lt;br&gt;&lt;br&gt;If you forget your password, you will not be able to recover your data. You will be able to reset the device using revert from the Secure Erase page, but this will erase all your data.</source>
            <translation>ВНИМАНИЕ: после блокировки устройства паролем доступ к Portable SSD без этого пароля будет невозможен. &lt;br&gt;&lt;br&gt;Если вы забудете пароль, восстановить данные не удастся. Устройство можно будет сбросить на странице «Безопасное стирание», но все данные будут стёрты.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Установить пароль</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward не может получить доступ к необходимым исполняемым файлам.
Немедленно переустановите Drive Steward.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>CAUTION: Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>ВНИМАНИЕ: Drive Steward не может получить доступ к необходимым исполняемым файлам.
Немедленно переустановите Drive Steward.</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>Пароль изменён.</translation>
        </message>
        <message>
            <source>CAUTION: Password not changed. Check passwords specified.</source>
            <translation>ВНИМАНИЕ: пароль не изменён. Проверьте введённые пароли.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not changed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ВНИМАНИЕ: превышено максимальное число попыток. Пароль не изменён. После отключения и повторного подключения счётчик сбросится, а устройство снова заблокируется. Если вы забыли пароль, скопируйте нужные данные на другое устройство, прежде чем отключать это.</translation>
        </message>
        <message>
            <source>CAUTION: Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ВНИМАНИЕ: пароль изменён, но для его удаления может потребоваться сброс устройства.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ВНИМАНИЕ: превышено максимальное число попыток. Пароль изменён, но для его удаления может потребоваться сброс устройства.</translation>
        </message>
        <message>
            <source>CAUTION: This will remove password protection from the device.&lt;p&gt;&lt;p&gt;Are you sure you want to continue?</source>
            <translation>ВНИМАНИЕ: защита паролем будет снята с устройства.&lt;p&gt;&lt;p&gt;Продолжить?</translation>
        </message>
        <message>
            <source>Password removed.</source>
            <translation>Пароль удалён.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed. Check correct password specified.</source>
            <translation>ВНИМАНИЕ: пароль не удалён. Проверьте правильность введённого пароля.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed completely. Device is unlocked and will require a Revert to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE REVERTING.</source>
            <translation>ВНИМАНИЕ: пароль удалён не полностью. Устройство разблокировано, но для полного удаления пароля потребуется сброс. ПЕРЕД СБРОСОМ СКОПИРУЙТЕ ДАННЫЕ, КОТОРЫЕ ХОТИТЕ СОХРАНИТЬ.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ВНИМАНИЕ: превышено максимальное число попыток. Пароль не удалён. После отключения и повторного подключения счётчик сбросится, а устройство снова заблокируется. Если вы забыли пароль, скопируйте нужные данные на другое устройство, прежде чем отключать это.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Новый пароль установлен</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Пароль принят</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Файловая система недоступна</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Пароль отклонён</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MainWindow</name>
        <message>
            <source>Scanning for devices and status...</source>
            <translation>Поиск устройств и их состояния...</translation>
        </message>
        <message>
            <source>Disk Information</source>
            <translation>Сведения о диске</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>This program must be run as administrator.</source>
            <translation>Эту программу необходимо запускать от имени администратора.</translation>
        </message>
        <message>
            <source>%1 cannot run</source>
            <translation>Невозможно запустить %1</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Примечания к выпуску</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Диск </translation>
        </message>
        <message>
            <source>: </source>
            <translation>: </translation>
        </message>
        <message>
            <source> *</source>
            <translation> *</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Информация</translation>
        </message>
        <message>
            <source>%1 is monitoring your SSDs</source>
            <translation>%1 отслеживает ваши SSD</translation>
        </message>
        <message>
            <source>No supported drives found</source>
            <translation>Поддерживаемые накопители не найдены</translation>
        </message>
        <message>
            <source>Management of QJ355 is not supported on Bootable Drive Steward</source>
            <translation>Управление QJ355 не поддерживается в Bootable Drive Steward</translation>
        </message>
        <message>
            <source>&amp;Show %1</source>
            <translation>&amp;Показать %1</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Recently attached SSD storage device is password locked</source>
            <translation>Недавно подключённое устройство хранения SSD заблокировано паролем</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Оповещения</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Накопитель</translation>
        </message>
        <message>
            <source>Secure erase interrupted</source>
            <translation>Безопасное стирание прервано</translation>
        </message>
        <message>
            <source>Secure erase record unreadable</source>
            <translation>Запись о безопасном стирании не читается</translation>
        </message>
        <message>
            <source>The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are asked whether to try the password a secure erase sets.</source>
            <translation>Не удаётся прочитать запись о прерванных безопасных стираниях, %1 (%2). Для каждого заблокированного диска вас спросят, пробовать ли пароль, который устанавливает безопасное стирание.</translation>
        </message>
        <message>
            <source>Secure erase interrupted?</source>
            <translation>Безопасное стирание прервано?</translation>
        </message>
        <message>
            <source>%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the one the erase set.</source>
            <translation>%1 (серийный номер %2) заблокирован паролем. Если его безопасное стирание было прервано, это пароль, установленный стиранием.</translation>
        </message>
        <message>
            <source>Try that password now? If the drive has another password, the try uses one of its unlock attempts.</source>
            <translation>Попробовать этот пароль сейчас? Если у диска другой пароль, попытка израсходует одну из его попыток разблокировки.</translation>
        </message>
        <message>
            <source>Try password</source>
            <translation>Попробовать пароль</translation>
        </message>
        <message>
            <source>Do not try</source>
            <translation>Не пробовать</translation>
        </message>
        <message>
            <source>The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive still holds the password the erase had set.</source>
            <translation>Безопасное стирание %1 (серийный номер %2) было прервано до завершения, и на накопителе остался пароль, установленный стиранием.</translation>
        </message>
        <message>
            <source>The drive is locked: its data cannot be read until it is unlocked.</source>
            <translation>Накопитель заблокирован: его данные нельзя прочитать, пока он не разблокирован.</translation>
        </message>
        <message>
            <source>The drive will lock at its next start.</source>
            <translation>Накопитель заблокируется при следующем запуске.</translation>
        </message>
        <message>
            <source>Finish the erase now, or unlock the drive and remove the password (part of its data may already be erased)? Later asks again at the next start.</source>
            <translation>Завершить стирание сейчас или разблокировать накопитель и удалить пароль (часть его данных, возможно, уже стёрта)? «Позже» спросит снова при следующем запуске.</translation>
        </message>
        <message>
            <source>Finish erase</source>
            <translation>Завершить стирание</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Разблокировать</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Ёмкость</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Температура датчика SSD</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Буфер памяти хоста</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PopUpHelpWindow</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::Report</name>
        <message>
            <source> Host Report</source>
            <translation> Отчёт о компьютере</translation>
        </message>
        <message>
            <source>Host Overview</source>
            <translation>Обзор компьютера</translation>
        </message>
        <message>
            <source>SSD Overview</source>
            <translation>Обзор SSD</translation>
        </message>
        <message>
            <source>Third-party Devices Overview</source>
            <translation>Обзор устройств сторонних производителей</translation>
        </message>
        <message>
            <source>Active Alerts</source>
            <translation>Активные предупреждения</translation>
        </message>
        <message>
            <source>Alerts History</source>
            <translation>История предупреждений</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Drive </source>
            <translation>Диск </translation>
        </message>
        <message>
            <source>SMART Table</source>
            <translation>Таблица SMART</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>ATTRIBUTE</source>
            <translation>АТРИБУТ</translation>
        </message>
        <message>
            <source>STATUS</source>
            <translation>СОСТОЯНИЕ</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>ЗНАЧЕНИЕ</translation>
        </message>
        <message>
            <source>WORST</source>
            <translation>ХУДШЕЕ</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>ПОРОГ</translation>
        </message>
        <message>
            <source>RAW</source>
            <translation>ИСХОДНОЕ</translation>
        </message>
        <message>
            <source>Volumes</source>
            <translation>Тома</translation>
        </message>
        <message>
            <source>MOUNT POINT       </source>
            <translation>ТОЧКА ПОДКЛЮЧЕНИЯ       </translation>
        </message>
        <message>
            <source>TYPE       </source>
            <translation>ТИП       </translation>
        </message>
        <message>
            <source>ID                </source>
            <translation>ID                </translation>
        </message>
        <message>
            <source>FREE SPACE       </source>
            <translation>СВОБОДНО       </translation>
        </message>
        <message>
            <source>TOTAL CAPACITY       </source>
            <translation>ОБЩАЯ ЁМКОСТЬ       </translation>
        </message>
        <message>
            <source>Namespaces</source>
            <translation>Пространства имён</translation>
        </message>
        <message>
            <source>NSID    </source>
            <translation>NSID    </translation>
        </message>
        <message>
            <source>Attached    </source>
            <translation>Подключено    </translation>
        </message>
        <message>
            <source>EUID    </source>
            <translation>EUID    </translation>
        </message>
        <message>
            <source>LBAF    </source>
            <translation>LBAF    </translation>
        </message>
        <message>
            <source>Block count    </source>
            <translation>Число блоков    </translation>
        </message>
        <message>
            <source>Block size    </source>
            <translation>Размер блока    </translation>
        </message>
        <message>
            <source>Block utilisation    </source>
            <translation>Занято блоков    </translation>
        </message>
        <message>
            <source>Drive name    </source>
            <translation>Имя диска    </translation>
        </message>
        <message>
            <source>Protection information type    </source>
            <translation>Тип информации защиты    </translation>
        </message>
        <message>
            <source>Protection information location    </source>
            <translation>Расположение информации защиты    </translation>
        </message>
        <message>
            <source>Metadata location    </source>
            <translation>Расположение метаданных    </translation>
        </message>
        <message>
            <source>Benchmark Result</source>
            <translation>Результат теста производительности</translation>
        </message>
        <message>
            <source>Device path</source>
            <translation>Путь устройства</translation>
        </message>
        <message>
            <source>Volume path</source>
            <translation>Путь тома</translation>
        </message>
        <message>
            <source>Timestamp</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Sequential Read</source>
            <translation>Последовательное чтение</translation>
        </message>
        <message>
            <source>Sequential Write</source>
            <translation>Последовательная запись</translation>
        </message>
        <message>
            <source>Random Read</source>
            <translation>Случайное чтение</translation>
        </message>
        <message>
            <source>Random Write</source>
            <translation>Случайная запись</translation>
        </message>
        <message>
            <source>Minimum latency</source>
            <translation>Минимальная задержка</translation>
        </message>
        <message>
            <source>Average latency</source>
            <translation>Средняя задержка</translation>
        </message>
        <message>
            <source>DRIVE</source>
            <translation>ДИСК</translation>
        </message>
        <message>
            <source>    </source>
            <translation>    </translation>
        </message>
        <message>
            <source>SERIAL</source>
            <translation>СЕРИЙНЫЙ №</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ВРЕМЯ</translation>
        </message>
        <message>
            <source>TYPE</source>
            <translation>ТИП</translation>
        </message>
        <message>
            <source>ALERT</source>
            <translation>ПРЕДУПРЕЖДЕНИЕ</translation>
        </message>
        <message>
            <source>ACTION</source>
            <translation>ДЕЙСТВИЕ</translation>
        </message>
        <message>
            <source>BIOS Info</source>
            <translation>Сведения о BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Info</source>
            <translation>Сведения о производителе</translation>
        </message>
        <message>
            <source>Memory Info</source>
            <translation>Сведения о памяти</translation>
        </message>
        <message>
            <source>Motherboard Info</source>
            <translation>Сведения о системной плате</translation>
        </message>
        <message>
            <source>OS Info</source>
            <translation>Сведения об ОС</translation>
        </message>
        <message>
            <source>Processor Info</source>
            <translation>Сведения о процессоре</translation>
        </message>
        <message>
            <source>BIOS Date</source>
            <translation>Дата BIOS</translation>
        </message>
        <message>
            <source>BIOS Mode</source>
            <translation>Режим BIOS</translation>
        </message>
        <message>
            <source>BIOS Name</source>
            <translation>Имя BIOS</translation>
        </message>
        <message>
            <source>BIOS Version</source>
            <translation>Версия BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Model</source>
            <translation>Модель производителя</translation>
        </message>
        <message>
            <source>Manufacturer Name</source>
            <translation>Название производителя</translation>
        </message>
        <message>
            <source>System Memory Size</source>
            <translation>Объём системной памяти</translation>
        </message>
        <message>
            <source>Motherboard Manufacturer</source>
            <translation>Производитель системной платы</translation>
        </message>
        <message>
            <source>Motherboard Product</source>
            <translation>Модель системной платы</translation>
        </message>
        <message>
            <source>Operating System</source>
            <translation>Операционная система</translation>
        </message>
        <message>
            <source>Operating System Architecture</source>
            <translation>Архитектура операционной системы</translation>
        </message>
        <message>
            <source>Operating System Version</source>
            <translation>Версия операционной системы</translation>
        </message>
        <message>
            <source>System Locale</source>
            <translation>Языковой стандарт системы</translation>
        </message>
        <message>
            <source>User Locale</source>
            <translation>Языковой стандарт пользователя</translation>
        </message>
        <message>
            <source>Processor Architecture</source>
            <translation>Архитектура процессора</translation>
        </message>
        <message>
            <source>Processor Description</source>
            <translation>Описание процессора</translation>
        </message>
        <message>
            <source>Processor Name</source>
            <translation>Название процессора</translation>
        </message>
        <message>
            <source>Processor Number of Cores</source>
            <translation>Число ядер процессора</translation>
        </message>
        <message>
            <source>Processor Number of Logical Processors</source>
            <translation>Число логических процессоров</translation>
        </message>
        <message>
            <source>Model Name</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Ёмкость</translation>
        </message>
        <message>
            <source>Interface Type</source>
            <translation>Тип интерфейса</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID конфигурации</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Версия микропрограммы</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver Name</source>
            <translation>Имя драйвера</translation>
        </message>
        <message>
            <source>Driver Revision</source>
            <translation>Версия драйвера</translation>
        </message>
        <message>
            <source>HMB Minimum</source>
            <translation>HMB минимум</translation>
        </message>
        <message>
            <source>HMB Preferred</source>
            <translation>HMB предпочтительно</translation>
        </message>
        <message>
            <source>HMB Allocated</source>
            <translation>HMB выделено</translation>
        </message>
        <message>
            <source>RAID array name(s)</source>
            <translation>Имя массива RAID</translation>
        </message>
        <message>
            <source>Life Left (Percent)</source>
            <translation>Оставшийся ресурс (процентов)</translation>
        </message>
        <message>
            <source>Temperature Celsius</source>
            <translation>Температура (°C)</translation>
        </message>
        <message>
            <source>Power state</source>
            <translation>Состояние питания</translation>
        </message>
        <message>
            <source>Security Status</source>
            <translation>Состояние защиты</translation>
        </message>
        <message>
            <source>Other Drives</source>
            <translation>Другие диски</translation>
        </message>
        <message>
            <source>Drive :</source>
            <translation>Диск :</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemReportGenerator</name>
        <message>
            <source>Generating report</source>
            <translation>Создание отчёта</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSaveReport</name>
        <message>
            <source>Saving report</source>
            <translation>Сохранение отчёта</translation>
        </message>
        <message>
            <source>Report saved</source>
            <translation>Отчёт сохранён</translation>
        </message>
        <message>
            <source>Failed to save report</source>
            <translation>Не удалось сохранить отчёт</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSystemDetails</name>
        <message>
            <source>Processing system details...</source>
            <translation>Обработка сведений о системе...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SystemDetails</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>System Details</source>
            <translation>Сведения о системе</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HostReportSaveLogPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will create and save a summary of your system to a zip file which may be requested by VEDRIX Customer Support.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Будет создана сводка о вашей системе и сохранена в zip-файл, который может запросить служба поддержки VEDRIX.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Save package as...</source>
            <translation>Сохранить пакет как...</translation>
        </message>
        <message>
            <source>Package files (*.zip);;All files (*.*)</source>
            <translation>Файлы пакетов (*.zip);;Все файлы (*.*)</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Диск заполнен</translation>
        </message>
        <message>
            <source>Insufficient disk space</source>
            <translation>Недостаточно места на диске</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>The host report has not arrived in time. Open this page again to ask for it once more.</source>
            <translation>Отчёт о системе не пришёл вовремя. Откройте эту страницу снова, чтобы запросить его ещё раз.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootmediaErasePane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>This drive cannot be erased from within the operating system</source>
            <translation>Этот диск нельзя стереть из работающей операционной системы</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the erase on boot</source>
            <translation>Можно создать загрузочный USB-накопитель, который выполнит стирание при загрузке</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB-накопитель</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Bootable media creation in progress</source>
            <translation>Создание загрузочного носителя</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>CAUTION: Everything on the USB drive %1 will be overwritten.&lt;br&gt;When the computer is started from it, the USB bootable media will attempt to erase all user data from %2.&lt;br&gt;</source>
            <translation>ВНИМАНИЕ: всё содержимое USB-накопителя %1 будет перезаписано.&lt;br&gt;При загрузке компьютера с него загрузочный USB-носитель попытается стереть все пользовательские данные с %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>Confirm bootable media creation</source>
            <translation>Подтвердите создание загрузочного носителя</translation>
        </message>
        <message>
            <source>Stopping at the next safe point: a download stops at once, while a write to the USB drive first finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.</source>
            <translation>Остановка в ближайшей безопасной точке: загрузка прекращается сразу, а запись на USB-накопитель сначала завершает текущий блок. Что содержит USB-накопитель, будет показано после остановки.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPell</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the USB drive you wish to use and then click the Create button.&lt;/p&gt;&lt;p&gt;This will download the Bootable Drive Steward image and write it to the selected USB drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выберите USB-накопитель и нажмите кнопку «Создать».&lt;/p&gt;&lt;p&gt;Образ Bootable Drive Steward будет загружен и записан на выбранный USB-накопитель.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Создать</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPellPane</name>
        <message>
            <source>Cache bootable image for faster creation in future</source>
            <translation>Сохранить загрузочный образ для более быстрого создания в будущем</translation>
        </message>
        <message>
            <source>Bootable Drive Steward</source>
            <translation>Bootable Drive Steward</translation>
        </message>
        <message>
            <source>Image Files (*.dmg)</source>
            <translation>Файлы образов (*.dmg)</translation>
        </message>
        <message>
            <source>CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data and we recommend you back up important and necessary data before update. 
Are you sure you want to continue?  Press OK to start.</source>
            <translation>ВНИМАНИЕ: содержимое USB-накопителя %1 будет перезаписано. ВСЕ данные будут потеряны; рекомендуем заранее создать резервную копию важных данных. 
Продолжить?  Нажмите OK, чтобы начать.</translation>
        </message>
        <message>
            <source>Confirm overwriting the USB drive</source>
            <translation>Подтвердите перезапись USB-накопителя</translation>
        </message>
        <message>
            <source>Aborted</source>
            <translation>Прервано</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Creating %1</source>
            <translation>Создание: %1</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateMedia</name>
        <message>
            <source>Creating bootable media</source>
            <translation>Создание загрузочного носителя</translation>
        </message>
        <message>
            <source>Failed to create bootable media</source>
            <translation>Не удалось создать загрузочный носитель</translation>
        </message>
        <message>
            <source>Bootable media created successfully</source>
            <translation>Загрузочный носитель успешно создан</translation>
        </message>
        <message>
            <source>Bootable media creation stopped. The USB drive was not changed.</source>
            <translation>Создание загрузочного носителя остановлено. USB-накопитель не изменён.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten and it cannot start the computer. Create the media again before using it.</source>
            <translation>Создание загрузочного носителя остановлено во время записи на USB-накопитель: его прежнее содержимое частично перезаписано, и с него нельзя загрузить компьютер. Создайте носитель заново, прежде чем его использовать.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped after the boot image was written: the USB drive starts the computer but changes no drive.</source>
            <translation>Создание загрузочного носителя остановлено после записи загрузочного образа: USB-накопитель загружает компьютер, но не изменяет ни один диск.</translation>
        </message>
        <message>
            <source>The bootable media were complete before the stop could take effect: starting the computer from the USB drive carries them out.</source>
            <translation>Загрузочный носитель был готов до того, как остановка вступила в силу: при загрузке компьютера с USB-накопителя он будет выполнен.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateBootableSSDPell</name>
        <message>
            <source>Creating %1</source>
            <translation>Создание: %1</translation>
        </message>
        <message>
            <source>%1 aborted by user</source>
            <translation>%1: прервано пользователем</translation>
        </message>
        <message>
            <source>Failed to create %1</source>
            <translation>Не удалось создать: %1</translation>
        </message>
        <message>
            <source>%1 created successfully</source>
            <translation>%1: успешно создано</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ShutdownRestartCommon</name>
        <message>
            <source>Complete the update</source>
            <translation>Завершение обновления</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be shut down</source>
            <translation>Чтобы завершить это обновление, компьютер необходимо выключить</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be restarted</source>
            <translation>Чтобы завершить это обновление, компьютер необходимо перезагрузить</translation>
        </message>
        <message>
            <source>Shut down now</source>
            <translation>Выключить сейчас</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Перезагрузить сейчас</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>Update pending</source>
            <translation>Обновление не завершено</translation>
        </message>
        <message>
            <source>To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>Чтобы завершить обновление позже, требуется полное выключение системы, а не просто перезагрузка.</translation>
        </message>
        <message>
            <source>The current user has insufficient privileges to perform the operation</source>
            <translation>У текущего пользователя недостаточно прав для выполнения операции</translation>
        </message>
        <message>
            <source>
To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>
Чтобы завершить обновление позже, требуется полное выключение системы, а не просто перезагрузка.</translation>
        </message>
        <message>
            <source>
To complete the update later, a restart is required.</source>
            <translation>
Чтобы завершить обновление позже, требуется перезагрузка.</translation>
        </message>
        <message>
            <source>Shut down request failed</source>
            <translation>Не удалось запросить выключение</translation>
        </message>
        <message>
            <source>Restart request failed</source>
            <translation>Не удалось запросить перезагрузку</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InstallPellWindow</name>
        <message>
            <source>Dialog</source>
            <translation>Диалог</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Загрузка завершена</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Установить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Install latest %1 version</source>
            <translation>Установка последней версии %1</translation>
        </message>
        <message>
            <source>New version of </source>
            <translation>Новая версия </translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>Необязательное</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Рекомендуемое</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Важное</translation>
        </message>
        <message>
            <source>WARNING: Clicking the 'Install' button will close this instance of %1 during the install process</source>
            <translation>ВНИМАНИЕ: нажатие кнопки «Установить» закроет этот экземпляр %1 на время установки</translation>
        </message>
        <message>
            <source>%1 update to %2 available</source>
            <translation>%1 обновление до версии %2 доступно</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Примечания к выпуску</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePellPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>available</source>
            <translation>доступно</translation>
        </message>
        <message>
            <source>Update Drive Steward</source>
            <translation>Обновить Drive Steward</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>Доступна версия %1</translation>
        </message>
        <message>
            <source>Unable to Check</source>
            <translation>Проверка невозможна</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdateTools</name>
        <message>
            <source>Updating Driver</source>
            <translation>Обновление драйвера</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdate</name>
        <message>
            <source>Updating Driver</source>
            <translation>Обновление драйвера</translation>
        </message>
        <message>
            <source>Updating firmware on SSD</source>
            <translation>Обновление микропрограммы SSD</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Обновление не выполнено</translation>
        </message>
        <message>
            <source>Update programmed successfully</source>
            <translation>Обновление успешно записано</translation>
        </message>
        <message>
            <source>Update requires that you shut down your system in order to complete</source>
            <translation>Для завершения обновления необходимо выключить систему</translation>
        </message>
        <message>
            <source>
Another update is available after you shut down your system.</source>
            <translation>
После выключения системы будет доступно ещё одно обновление.</translation>
        </message>
        <message>
            <source>Update requires reboot in order to complete</source>
            <translation>Для завершения обновления требуется перезагрузка</translation>
        </message>
        <message>
            <source>
Another update is available after reboot.</source>
            <translation>
После перезагрузки будет доступно ещё одно обновление.</translation>
        </message>
        <message>
            <source>Update requires device power cycle in order to complete</source>
            <translation>Для завершения обновления необходимо выключить и снова включить устройство</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ContactUs</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Visit the VEDRIX Customer Support website</source>
            <translation>Перейти на сайт службы поддержки VEDRIX</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorCategory</name>
        <message>
            <source>Unknown win32 error</source>
            <translation>Неизвестная ошибка Win32</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QFileErrorCategoryImpl</name>
        <message>
            <source>No error</source>
            <translation>Нет ошибки</translation>
        </message>
        <message>
            <source>File read error</source>
            <translation>Ошибка чтения файла</translation>
        </message>
        <message>
            <source>File write error</source>
            <translation>Ошибка записи файла</translation>
        </message>
        <message>
            <source>Fatal file error</source>
            <translation>Критическая ошибка файла</translation>
        </message>
        <message>
            <source>File Resource error</source>
            <translation>Ошибка ресурсов файла</translation>
        </message>
        <message>
            <source>File open error</source>
            <translation>Ошибка открытия файла</translation>
        </message>
        <message>
            <source>File abort error</source>
            <translation>Операция с файлом прервана</translation>
        </message>
        <message>
            <source>File timeout error</source>
            <translation>Истекло время ожидания файла</translation>
        </message>
        <message>
            <source>File remove error</source>
            <translation>Ошибка удаления файла</translation>
        </message>
        <message>
            <source>File rename error</source>
            <translation>Ошибка переименования файла</translation>
        </message>
        <message>
            <source>File Position error</source>
            <translation>Ошибка позиционирования в файле</translation>
        </message>
        <message>
            <source>File resize error</source>
            <translation>Ошибка изменения размера файла</translation>
        </message>
        <message>
            <source>File permissions error</source>
            <translation>Ошибка прав доступа к файлу</translation>
        </message>
        <message>
            <source>File copy error</source>
            <translation>Ошибка копирования файла</translation>
        </message>
        <message>
            <source>Unspecified file error</source>
            <translation>Неизвестная ошибка файла</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;The current version of Drive Steward is shown here. If an update is available this will also be displayed here.</source>
            <translation>&lt;h2&gt;О программе&lt;/h2&gt;&lt;p&gt;Здесь указана текущая версия Drive Steward. Если доступно обновление, это также будет показано здесь.</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Связаться с нами</translation>
        </message>
        <message>
            <source>Save Support Package</source>
            <translation>Сохранить пакет поддержки</translation>
        </message>
        <message>
            <source>Drive Steward version: </source>
            <translation>Версия Drive Steward: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPopUp</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>nvmehint</source>
            <translation>nvmehint</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 Alphanumeric characters)</source>
            <translation>Введите новый пароль (от 8 до 32 латинских букв и цифр)</translation>
        </message>
        <message>
            <source>Enter your new password (4-32 Alphanumeric characters)</source>
            <translation>Введите новый пароль (от 4 до 32 латинских букв и цифр)</translation>
        </message>
        <message>
            <source>          Password Incorrect          </source>
            <translation>          Неверный пароль          </translation>
        </message>
        <message>
            <source>          Device Unlocked            </source>
            <translation>          Устройство разблокировано            </translation>
        </message>
        <message>
            <source>Device Password Protected</source>
            <translation>Устройство защищено паролем</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Не удалось установить пароль.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. You should reconfigure your password.</source>
            <translation>Ваш Portable SSD не защищён паролем. Задайте пароль заново.</translation>
        </message>
        <message>
            <source>Your Portable SSD file system is not accessible.
Occasionally data may still be inaccessible following unlock.
If this occurs, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Файловая система вашего Portable SSD недоступна.
Иногда данные остаются недоступными и после разблокировки.
В этом случае отключите диск от USB-порта, подключите его снова и повторите попытку.</translation>
        </message>
        <message>
            <source>Password too short</source>
            <translation>Слишком короткий пароль</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Пароли не совпадают</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Диалог</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;New Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Новый пароль&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirm&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Подтверждение&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Password Hint&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Подсказка для пароля&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Passwords do not match&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Пароли не совпадают&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDDetails</name>
        <message>
            <source>Value</source>
            <translation>Значение</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Свойство</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>SSD Details </source>
            <translation>Сведения об SSD </translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Formatted capacity</source>
            <translation>Ёмкость после форматирования</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Raw capacity</source>
            <translation>Полная ёмкость</translation>
        </message>
        <message>
            <source>Interface type</source>
            <translation>Тип интерфейса</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID конфигурации</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Версия микропрограммы</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translation>Имя драйвера</translation>
        </message>
        <message>
            <source>Driver version</source>
            <translation>Версия драйвера</translation>
        </message>
        <message>
            <source>RAID array names</source>
            <translation>Имена RAID-массивов</translation>
        </message>
        <message>
            <source>Lifetime remaining</source>
            <translation>Оставшийся ресурс</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Температура</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SettingsPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Verbose logging</source>
            <translation>Подробный журнал</translation>
        </message>
        <message>
            <source>Run Drive Steward in background when GUI closed</source>
            <translation>Оставлять Drive Steward работать в фоне после закрытия окна</translation>
        </message>
        <message>
            <source>Run automatically at login</source>
            <translation>Запускать автоматически при входе в систему</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Мониторинг</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Журнал</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>To run at startup, install into Program Files</source>
            <translation>Для автозапуска установите программу в папку Program Files</translation>
        </message>
        <message>
            <source>Restart %1</source>
            <translation>Перезапуск %1</translation>
        </message>
        <message>
            <source>Do you wish to restart using the selected language?&lt;br&gt;&lt;br&gt;Press OK to restart %1</source>
            <translation>Перезапустить программу с выбранным языком?&lt;br&gt;&lt;br&gt;Нажмите «ОК», чтобы перезапустить %1</translation>
        </message>
        <message>
            <source>Could not change the setting: %1</source>
            <translation>Не удалось изменить параметр: %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ActiveAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Предупреждения</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Диск</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>These alerts are currently raised against all SSDs.</source>
            <translation>Эти предупреждения сейчас действуют для всех SSD.</translation>
        </message>
        <message>
            <source>These alerts are currently raised against this SSD.</source>
            <translation>Эти предупреждения сейчас действуют для этого SSD.</translation>
        </message>
        <message>
            <source>No active alerts</source>
            <translation>Нет активных предупреждений</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Связаться со службой поддержки VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Active alerts</source>
            <translation>Активные предупреждения</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsHistoryPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against all SSDs.</source>
            <translation>Эти предупреждения ранее возникали для всех SSD.</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against this SSD.</source>
            <translation>Эти предупреждения ранее возникали для этого SSD.</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Диск</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>No previous alerts</source>
            <translation>Нет прошлых предупреждений</translation>
        </message>
        <message>
            <source>Alert history</source>
            <translation>История предупреждений</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsSummaryPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Manage Password</source>
            <translation>Настройка пароля</translation>
        </message>
        <message>
            <source>Loading alerts .....</source>
            <translation>Загрузка предупреждений .....</translation>
        </message>
        <message>
            <source>    Alert Detail   </source>
            <translation>    Предупреждение   </translation>
        </message>
        <message>
            <source>    Action  </source>
            <translation>    Действие  </translation>
        </message>
        <message>
            <source>There are no alerts</source>
            <translation>Предупреждений нет</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Связаться со службой поддержки VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Создать пароль</translation>
        </message>
        <message>
            <source>Device has no password protection</source>
            <translation>Устройство не защищено паролем</translation>
        </message>
        <message>
            <source>Device is password protected</source>
            <translation>Устройство защищено паролем</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>View Alerts ( </source>
            <translation>Показать предупреждения ( </translation>
        </message>
        <message>
            <source>Loading Alerts ...</source>
            <translation>Загрузка предупреждений ...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewLockedDrivePane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Разблокировать устройство</translation>
        </message>
        <message>
            <source>View locked device</source>
            <translation>Показать заблокированное устройство</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDSystemTrayIcon</name>
        <message>
            <source>Alert!</source>
            <translation>Внимание!</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Доступно обновление</translation>
        </message>
        <message>
            <source>New firmware revision %1 available for %2</source>
            <translation>Для %2 доступна новая версия микропрограммы %1</translation>
        </message>
        <message>
            <source>New driver %1 available for %2</source>
            <translation>Для %2 доступен новый драйвер %1</translation>
        </message>
        <message>
            <source>Version %1 of %2 available</source>
            <translation>Доступна версия %1 программы %2</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Alerts&lt;/h2&gt;&lt;p&gt;The SMART values of every drive are checked every minute while the window is shown, and every five minutes while the program runs in the notification area. A value that crosses its limit raises an alert against the drive.&lt;/p&gt;&lt;p&gt;Active alerts are listed newest first. Press Dismiss to move an alert to the history; temperature alerts end by themselves when the drive cools.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Предупреждения&lt;/h2&gt;&lt;p&gt;Значения SMART каждого диска проверяются каждую минуту, пока окно открыто, и каждые пять минут, пока программа работает в области уведомлений. Если значение выходит за свой предел, для диска возникает предупреждение.&lt;/p&gt;&lt;p&gt;Активные предупреждения перечислены начиная с самого нового. Нажмите «Скрыть», чтобы перенести предупреждение в журнал; предупреждения о температуре снимаются сами, когда диск остывает.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Firmware Update&lt;/h2&gt;&lt;p&gt;Shows the firmware version installed on the drive and whether the update server offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power cycle.&lt;/p&gt;&lt;p&gt;Choose where the update comes from: &lt;b&gt;Update from Web&lt;/b&gt; (the update server) or &lt;b&gt;Update from File&lt;/b&gt; (a firmware file or package supplied by VEDRIX Customer Support). Click &lt;b&gt;Update&lt;/b&gt; and confirm; do not power off the computer or remove the drive until the update is complete.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Обновление микропрограммы&lt;/h2&gt;&lt;p&gt;Показывает версию микропрограммы, установленную на диске, и предлагает ли сервер обновлений более новую. Красная точка означает, что обновление доступно, зелёная — что обновлений нет, жёлтая — что ответ ещё не получен или обновление ожидает перезагрузки, выключения или выключения и включения питания.&lt;/p&gt;&lt;p&gt;Выберите источник обновления: &lt;b&gt;Обновить из Интернета&lt;/b&gt; (сервер обновлений) или &lt;b&gt;Обновить из файла&lt;/b&gt; (файл микропрограммы или пакет от службы поддержки VEDRIX). Нажмите &lt;b&gt;Обновить&lt;/b&gt; и подтвердите; не выключайте компьютер и не отсоединяйте диск до завершения обновления.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Update Classification&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: the update brings improvements that most users do not need.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommended&lt;/b&gt;: the update is advised for every user of the drive.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Important&lt;/b&gt;: the update mends a fault that may affect the drive's data or operation; install it as soon as possible.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Классификация обновлений&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Необязательное&lt;/b&gt;: обновление содержит улучшения, которые большинству пользователей не нужны.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Рекомендуемое&lt;/b&gt;: обновление советуется всем пользователям диска.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Важное&lt;/b&gt;: обновление устраняет ошибку, которая может повлиять на данные или работу диска; установите его как можно скорее.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryFirmwareUpdates</name>
        <message>
            <source>Querying firmware updates</source>
            <translation>Поиск обновлений микропрограммы</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Проверка невозможна</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>запрос не выполнен</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::VantorDownloadQuery</name>
        <message>
            <source>Searching for updates</source>
            <translation>Поиск обновлений</translation>
        </message>
        <message>
            <source>Query failed</source>
            <translation>Запрос не выполнен</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryToolsUpdates</name>
        <message>
            <source>Querying tools updates</source>
            <translation>Поиск обновлений программы</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Проверка невозможна</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>запрос не выполнен</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryAllUpdates</name>
        <message>
            <source>Querying updates for all devices</source>
            <translation>Поиск обновлений для всех устройств</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckUpdateFile</name>
        <message>
            <source>Checking file</source>
            <translation>Проверка файла</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemGetUpdateFromLocation</name>
        <message>
            <source>Download from location</source>
            <translation>Загрузка из указанного расположения</translation>
        </message>
        <message>
            <source>Retrieved update image from location</source>
            <translation>Образ обновления получен из указанного расположения</translation>
        </message>
        <message>
            <source>Failed to retrieved update image from location</source>
            <translation>Не удалось получить образ обновления из указанного расположения</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ReleaseNotes</name>
        <message>
            <source>Optional</source>
            <translation>Необязательное</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Рекомендуемое</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Важное</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePane</name>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Current Version:</source>
            <translation>Текущая версия:</translation>
        </message>
        <message>
            <source>View release notes</source>
            <translation>Примечания к выпуску</translation>
        </message>
        <message>
            <source>Click to view the relevant release notes.</source>
            <translation>Нажмите, чтобы открыть примечания к этому выпуску.</translation>
        </message>
        <message>
            <source>This is a system drive that cannot be updated from within the operating system</source>
            <translation>Это системный диск, который нельзя обновить из работающей операционной системы</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the update on boot</source>
            <translation>Можно создать загрузочный USB-накопитель, который выполнит обновление при загрузке</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB-накопитель</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Обновление микропрограммы</translation>
        </message>
        <message>
            <source>No update information is available for this drive</source>
            <translation>Для этого диска нет сведений об обновлениях</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Запрос...</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Обновлений нет</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>Доступна версия %1</translation>
        </message>
        <message>
            <source>Shut down required</source>
            <translation>Требуется выключение</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Требуется перезагрузка</translation>
        </message>
        <message>
            <source>Shut down</source>
            <translation>Выключить</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Перезагрузить</translation>
        </message>
        <message>
            <source>Power cycle device</source>
            <translation>Выключите и включите устройство</translation>
        </message>
        <message>
            <source>Power cycle disk</source>
            <translation>Выключите и включите диск</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Загружено</translation>
        </message>
        <message>
            <source>Update from Web</source>
            <translation>Обновить из Интернета</translation>
        </message>
        <message>
            <source>Update from File</source>
            <translation>Обновить из файла</translation>
        </message>
        <message>
            <source>Update from Location</source>
            <translation>Обновить из расположения</translation>
        </message>
        <message>
            <source>Network not available</source>
            <translation>Сеть недоступна</translation>
        </message>
        <message>
            <source>Unable to update from a location as the network connection has failed</source>
            <translation>Обновление из расположения невозможно: сетевое подключение не удалось</translation>
        </message>
        <message>
            <source>Update from server location</source>
            <translation>Обновление из расположения на сервере</translation>
        </message>
        <message>
            <source>Enter location specified by VEDRIX Customer Support</source>
            <translation>Введите расположение, указанное службой поддержки VEDRIX</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and necessary data before updating the Firmware. Do not power off your system until the operation is complete. Are you sure you want to continue?  Press OK to start update.</source>
            <translation>ВНИМАНИЕ! Обновление микропрограммы может привести к потере ВСЕХ данных. Перед обновлением рекомендуется создать резервную копию важных и нужных данных. Не выключайте систему до завершения операции. Продолжить?  Нажмите OK, чтобы начать обновление.</translation>
        </message>
        <message>
            <source>Destructive Update</source>
            <translation>Обновление с потерей данных</translation>
        </message>
        <message>
            <source>CAUTION: Upgrade results in loss of ALL data and we recommend you back up important and necessary data before the upgrade. Are you sure you want to continue?</source>
            <translation>ВНИМАНИЕ! Обновление приведёт к потере ВСЕХ данных. Перед обновлением рекомендуется создать резервную копию важных и нужных данных. Продолжить?</translation>
        </message>
        <message>
            <source>Confirm downgrade</source>
            <translation>Подтверждение перехода на старую версию</translation>
        </message>
        <message>
            <source>CAUTION: The Firmware will be downgraded from current version %1 to version %2.</source>
            <translation>ВНИМАНИЕ! Микропрограмма будет понижена с текущей версии %1 до версии %2.</translation>
        </message>
        <message>
            <source> Do you still want to downgrade?</source>
            <translation> Всё равно выполнить переход на старую версию?</translation>
        </message>
        <message>
            <source>Confirm Firmware Update</source>
            <translation>Подтверждение обновления микропрограммы</translation>
        </message>
        <message>
            <source>Caution: A successful firmware update may cause the device to power cycle. &lt;br&gt;&lt;br&gt;If your device is password protected, this may potentially lock the drive, so that a password will be required to unlock the updated drive.</source>
            <translation>Внимание! После успешного обновления микропрограммы устройство может быть выключено и снова включено. &lt;br&gt;&lt;br&gt;Если устройство защищено паролем, диск может заблокироваться, и для его разблокировки после обновления потребуется пароль.</translation>
        </message>
        <message>
            <source>Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20.</source>
            <translation>Ошибка: Drive Steward не поддерживает обновление микропрограммы NVMe SSD с драйверами Intel® RST версий ниже 20.</translation>
        </message>
        <message>
            <source>Unable to process file</source>
            <translation>Не удалось обработать файл</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Ошибка: </translation>
        </message>
        <message>
            <source>Please select a package supplied by VEDRIX Customer Support</source>
            <translation>Выберите пакет, предоставленный службой поддержки VEDRIX</translation>
        </message>
        <message>
            <source>binary files(*.bin);;All files (*);;Package files (*.pkg)</source>
            <translation>Двоичные файлы (*.bin);;Все файлы (*);;Файлы пакетов (*.pkg)</translation>
        </message>
        <message>
            <source>Firmware Download Complete</source>
            <translation>Загрузка микропрограммы завершена</translation>
        </message>
        <message>
            <source>Power cycle device, by removing from USB port and reinserting.</source>
            <translation>Выключите и включите устройство: отсоедините его от USB-порта и подключите снова.</translation>
        </message>
        <message>
            <source>A restart is required for the update to complete.</source>
            <translation>Для завершения обновления требуется перезагрузка.</translation>
        </message>
        <message>
            <source>Firmware Download complete</source>
            <translation>Загрузка микропрограммы завершена</translation>
        </message>
        <message>
            <source>The attempt to get update from location failed</source>
            <translation>Не удалось получить обновление из указанного расположения</translation>
        </message>
        <message>
            <source>Refresh the list of USB drives</source>
            <translation>Обновить список USB-накопителей</translation>
        </message>
        <message>
            <source>Update source</source>
            <translation>Источник обновления</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SedutilFailureText</name>
        <message>
            <source>The drive did not accept the password.</source>
            <translation>Накопитель не принял пароль.</translation>
        </message>
        <message>
            <source>The drive is busy with another security session. Try again in a moment.</source>
            <translation>Накопитель занят другим сеансом безопасности. Повторите попытку через несколько секунд.</translation>
        </message>
        <message>
            <source>The drive's security functions failed. Power cycle the drive and try again.</source>
            <translation>Сбой функций безопасности накопителя. Выключите и снова включите накопитель и повторите попытку.</translation>
        </message>
        <message>
            <source>The drive's security functions are disabled.</source>
            <translation>Функции безопасности накопителя отключены.</translation>
        </message>
        <message>
            <source>The drive's security functions are frozen. Power cycle the drive and try again.</source>
            <translation>Функции безопасности накопителя заморожены. Выключите и снова включите накопитель и повторите попытку.</translation>
        </message>
        <message>
            <source>The drive has no free security session. Power cycle the drive and try again.</source>
            <translation>У накопителя нет свободного сеанса безопасности. Выключите и снова включите накопитель и повторите попытку.</translation>
        </message>
        <message>
            <source>The drive refused a value of the command.</source>
            <translation>Накопитель отклонил значение команды.</translation>
        </message>
        <message>
            <source>The drive could not complete the change. Power cycle the drive and try again.</source>
            <translation>Накопитель не смог завершить изменение. Выключите и снова включите накопитель и повторите попытку.</translation>
        </message>
        <message>
            <source>Too many wrong passwords. Power cycle the drive to try again.</source>
            <translation>Слишком много неверных паролей. Выключите и снова включите накопитель, чтобы повторить попытку.</translation>
        </message>
        <message>
            <source>The drive refused the command.</source>
            <translation>Накопитель отклонил команду.</translation>
        </message>
        <message>
            <source>Drive's answer (%1, status %2): %3</source>
            <translation>Ответ накопителя (%1, состояние %2): %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AtaFailureText</name>
        <message>
            <source>interface CRC error: check the drive's cable and connection</source>
            <translation>ошибка CRC интерфейса: проверьте кабель и подключение накопителя</translation>
        </message>
        <message>
            <source>data the drive cannot read</source>
            <translation>данные, которые накопитель не может прочитать</translation>
        </message>
        <message>
            <source>address not found</source>
            <translation>адрес не найден</translation>
        </message>
        <message>
            <source>the drive refused the command</source>
            <translation>накопитель отклонил команду</translation>
        </message>
        <message>
            <source>the drive reported an error</source>
            <translation>накопитель сообщил об ошибке</translation>
        </message>
        <message>
            <source>ATA error %1 on command %2: %3</source>
            <translation>Ошибка ATA %1 при команде %2: %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockInterruptedErase</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Разблокировка SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password the interrupted erase had set. Run the secure erase again to finish it</source>
            <translation>Накопитель не принял пароль, установленный прерванным стиранием. Запустите безопасное стирание снова, чтобы завершить его</translation>
        </message>
        <message>
            <source>Drive unlocked</source>
            <translation>Накопитель разблокирован</translation>
        </message>
        <message>
            <source>The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of the drive's data may be erased.</source>
            <translation>Накопитель разблокирован, пароля, установленного стиранием, на нём больше нет. Стирание не завершилось: часть данных накопителя может быть стёрта.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckErasePassword</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Разблокировка SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it keeps its own password.</source>
            <translation>Диск не принял пароль, который устанавливает безопасное стирание: стирание не прерывалось, и у диска остаётся собственный пароль.</translation>
        </message>
    </context>
    <context>
        <name>qel::zazorucore</name>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
        <message>
            <source>I/O control request failed</source>
            <translation>Ошибка запроса управления вводом-выводом</translation>
        </message>
        <message>
            <source>SCSI command/transport failed</source>
            <translation>Сбой команды или передачи SCSI</translation>
        </message>
        <message>
            <source>Device is not supported</source>
            <translation>Устройство не поддерживается</translation>
        </message>
        <message>
            <source>Operation not supported by device</source>
            <translation>Операция не поддерживается устройством</translation>
        </message>
        <message>
            <source>Device is not supported. Tool update required</source>
            <translation>Устройство не поддерживается. Требуется обновление программы</translation>
        </message>
        <message>
            <source>Firmware Invalid</source>
            <translation>Недопустимая микропрограмма</translation>
        </message>
        <message>
            <source>Drive firmware too old</source>
            <translation>Микропрограмма накопителя слишком старая</translation>
        </message>
        <message>
            <source>Could not connect to drive</source>
            <translation>Не удалось подключиться к накопителю</translation>
        </message>
        <message>
            <source>Drive is locked</source>
            <translation>Накопитель заблокирован</translation>
        </message>
        <message>
            <source>Drive is frozen</source>
            <translation>Накопитель заморожен</translation>
        </message>
        <message>
            <source>Drive does not support security feature set</source>
            <translation>Накопитель не поддерживает набор функций безопасности</translation>
        </message>
        <message>
            <source>Diag relock error</source>
            <translation>Ошибка повторной блокировки после диагностики</translation>
        </message>
        <message>
            <source>SCT parse error</source>
            <translation>Ошибка разбора данных SCT</translation>
        </message>
        <message>
            <source>ATA command rejected by driver or operating system</source>
            <translation>Команда ATA отклонена драйвером или операционной системой</translation>
        </message>
        <message>
            <source>ATA error</source>
            <translation>Ошибка ATA</translation>
        </message>
        <message>
            <source>Diagnostic test failed</source>
            <translation>Диагностический тест не пройден</translation>
        </message>
        <message>
            <source>Invalid device specified</source>
            <translation>Указано недопустимое устройство</translation>
        </message>
        <message>
            <source>Failed to query path for device</source>
            <translation>Не удалось получить путь к устройству</translation>
        </message>
        <message>
            <source>Unspecified operation failed</source>
            <translation>Сбой неуказанной операции</translation>
        </message>
        <message>
            <source>Device search failed</source>
            <translation>Сбой поиска устройств</translation>
        </message>
        <message>
            <source>Unrecognised argument</source>
            <translation>Нераспознанный аргумент</translation>
        </message>
        <message>
            <source>drive attribute not available</source>
            <translation>Атрибут накопителя недоступен</translation>
        </message>
        <message>
            <source>too much data for operation</source>
            <translation>Слишком много данных для операции</translation>
        </message>
        <message>
            <source>invalid data size for operation</source>
            <translation>Недопустимый размер данных для операции</translation>
        </message>
        <message>
            <source>filesystem not supported</source>
            <translation>Файловая система не поддерживается</translation>
        </message>
        <message>
            <source>Invalid LBA Format</source>
            <translation>Недопустимый формат LBA</translation>
        </message>
        <message>
            <source>Unrecognised namespace ID</source>
            <translation>Нераспознанный идентификатор пространства имён</translation>
        </message>
        <message>
            <source>Command rejected by device</source>
            <translation>Команда отклонена устройством</translation>
        </message>
        <message>
            <source>Device is not using a supported driver</source>
            <translation>Устройство использует неподдерживаемый драйвер</translation>
        </message>
        <message>
            <source>TRIM disabled by Operating system</source>
            <translation>TRIM отключён операционной системой</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Сбой операции с реестром</translation>
        </message>
        <message>
            <source>SMART is disabled on device</source>
            <translation>SMART отключён на устройстве</translation>
        </message>
        <message>
            <source>Unsupported operation when part of RAID set</source>
            <translation>Операция не поддерживается для участника RAID-массива</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Операция не поддерживается операционной системой</translation>
        </message>
        <message>
            <source>No filesystems mounted on device</source>
            <translation>На устройстве нет подключённых файловых систем</translation>
        </message>
        <message>
            <source>Invalid function</source>
            <translation>Недопустимая функция</translation>
        </message>
        <message>
            <source>Namespace not visible</source>
            <translation>Пространство имён не видно системе</translation>
        </message>
        <message>
            <source>Namespace is detached</source>
            <translation>Пространство имён отключено</translation>
        </message>
        <message>
            <source>Invalid authentication key</source>
            <translation>Недопустимый ключ аутентификации</translation>
        </message>
        <message>
            <source>Invalid authentication state</source>
            <translation>Недопустимое состояние аутентификации</translation>
        </message>
        <message>
            <source>Namespace is already attached</source>
            <translation>Пространство имён уже подключено</translation>
        </message>
        <message>
            <source>Insufficient privileges for operation</source>
            <translation>Недостаточно прав для операции</translation>
        </message>
        <message>
            <source>Operation not supported: drive in use</source>
            <translation>Операция не поддерживается: накопитель используется</translation>
        </message>
        <message>
            <source>No data available</source>
            <translation>Нет доступных данных</translation>
        </message>
        <message>
            <source>unable to prettify Firmware revision</source>
            <translation>Не удалось преобразовать версию микропрограммы в читаемый вид</translation>
        </message>
        <message>
            <source>Drive has exceeded password retries. A power cycle is required to reset count.</source>
            <translation>Превышено число попыток ввода пароля для накопителя. Чтобы сбросить счётчик, выключите и снова включите его.</translation>
        </message>
        <message>
            <source>Successful completion</source>
            <translation>Успешное завершение</translation>
        </message>
        <message>
            <source>Invalid command opcode</source>
            <translation>Недопустимый код операции команды</translation>
        </message>
        <message>
            <source>Invalid field in command</source>
            <translation>Недопустимое поле в команде</translation>
        </message>
        <message>
            <source>Command ID conflict</source>
            <translation>Конфликт идентификаторов команд</translation>
        </message>
        <message>
            <source>Data transfer error</source>
            <translation>Ошибка передачи данных</translation>
        </message>
        <message>
            <source>Commands aborted due to power loss notification</source>
            <translation>Команды прерваны из-за уведомления о потере питания</translation>
        </message>
        <message>
            <source>Internal device error</source>
            <translation>Внутренняя ошибка устройства</translation>
        </message>
        <message>
            <source>Command abort requested</source>
            <translation>Запрошено прерывание команды</translation>
        </message>
        <message>
            <source>Command aborted due to submission queue deletion</source>
            <translation>Команда прервана из-за удаления очереди отправки</translation>
        </message>
        <message>
            <source>Command aborted due to failed fused command</source>
            <translation>Команда прервана из-за сбоя связанной команды</translation>
        </message>
        <message>
            <source>Command aborted due to missing fused command</source>
            <translation>Команда прервана из-за отсутствия связанной команды</translation>
        </message>
        <message>
            <source>Invalid namespace or format</source>
            <translation>Недопустимое пространство имён или формат</translation>
        </message>
        <message>
            <source>Command sequence error</source>
            <translation>Ошибка последовательности команд</translation>
        </message>
        <message>
            <source>Invalid SGL segment descriptor</source>
            <translation>Недопустимый дескриптор сегмента SGL</translation>
        </message>
        <message>
            <source>Invalid number of SGL descriptors</source>
            <translation>Недопустимое число дескрипторов SGL</translation>
        </message>
        <message>
            <source>Data SGL length invalid</source>
            <translation>Недопустимая длина SGL данных</translation>
        </message>
        <message>
            <source>Metadata SGL length invalid</source>
            <translation>Недопустимая длина SGL метаданных</translation>
        </message>
        <message>
            <source>SGL descriptor type invalid</source>
            <translation>Недопустимый тип дескриптора SGL</translation>
        </message>
        <message>
            <source>Invalid use of controller memory buffer</source>
            <translation>Недопустимое использование буфера памяти контроллера</translation>
        </message>
        <message>
            <source>PRP offset invalid</source>
            <translation>Недопустимое смещение PRP</translation>
        </message>
        <message>
            <source>Atomic write unit exceeded</source>
            <translation>Превышен размер блока атомарной записи</translation>
        </message>
        <message>
            <source>LBA out of range</source>
            <translation>LBA вне допустимого диапазона</translation>
        </message>
        <message>
            <source>Capacity exceeded</source>
            <translation>Превышена ёмкость</translation>
        </message>
        <message>
            <source>Namespace not ready</source>
            <translation>Пространство имён не готово</translation>
        </message>
        <message>
            <source>Reservation conflict</source>
            <translation>Конфликт резервирования</translation>
        </message>
        <message>
            <source>Format in progress</source>
            <translation>Выполняется форматирование</translation>
        </message>
        <message>
            <source>Completion queue invalid</source>
            <translation>Недопустимая очередь завершения</translation>
        </message>
        <message>
            <source>Invalid queue identifier</source>
            <translation>Недопустимый идентификатор очереди</translation>
        </message>
        <message>
            <source>Maximum queue size exceeded</source>
            <translation>Превышен максимальный размер очереди</translation>
        </message>
        <message>
            <source>Abort command limit exceeded</source>
            <translation>Превышен лимит команд прерывания</translation>
        </message>
        <message>
            <source>Requested comamnd to abort not found</source>
            <translation>Команда, которую требовалось прервать, не найдена</translation>
        </message>
        <message>
            <source>Asynchronous event request limit exceeded</source>
            <translation>Превышен лимит запросов асинхронных событий</translation>
        </message>
        <message>
            <source>Invalid firmware slot</source>
            <translation>Недопустимый слот микропрограммы</translation>
        </message>
        <message>
            <source>Invalid firmware image</source>
            <translation>Недопустимый образ микропрограммы</translation>
        </message>
        <message>
            <source>Invalid interrupt vector</source>
            <translation>Недопустимый вектор прерывания</translation>
        </message>
        <message>
            <source>Invalid log page</source>
            <translation>Недопустимая страница журнала</translation>
        </message>
        <message>
            <source>Invalid format</source>
            <translation>Недопустимый формат</translation>
        </message>
        <message>
            <source>Firmware requires conventional reset</source>
            <translation>Для микропрограммы требуется обычный сброс</translation>
        </message>
        <message>
            <source>Invalid queue deletion</source>
            <translation>Недопустимое удаление очереди</translation>
        </message>
        <message>
            <source>Feature ID not saveable</source>
            <translation>Идентификатор функции нельзя сохранить</translation>
        </message>
        <message>
            <source>Feature not changeable</source>
            <translation>Функцию нельзя изменить</translation>
        </message>
        <message>
            <source>Feature not namespace-specific</source>
            <translation>Функция не относится к отдельному пространству имён</translation>
        </message>
        <message>
            <source>Firmware requires subsystem reset</source>
            <translation>Для микропрограммы требуется сброс подсистемы</translation>
        </message>
        <message>
            <source>Firmware requires reset</source>
            <translation>Для микропрограммы требуется сброс</translation>
        </message>
        <message>
            <source>Firmware requires maximum time violation</source>
            <translation>Активация микропрограммы превысит максимальное время</translation>
        </message>
        <message>
            <source>Firmware activation prohibited</source>
            <translation>Активация микропрограммы запрещена</translation>
        </message>
        <message>
            <source>Overlapping range</source>
            <translation>Перекрывающийся диапазон</translation>
        </message>
        <message>
            <source>Namespace insufficient capacity</source>
            <translation>Недостаточно ёмкости для пространства имён</translation>
        </message>
        <message>
            <source>Namespace identifier unavailable</source>
            <translation>Идентификатор пространства имён недоступен</translation>
        </message>
        <message>
            <source>Namespace already attached</source>
            <translation>Пространство имён уже подключено</translation>
        </message>
        <message>
            <source>Namespace is private</source>
            <translation>Пространство имён является частным</translation>
        </message>
        <message>
            <source>Namespace not attached</source>
            <translation>Пространство имён не подключено</translation>
        </message>
        <message>
            <source>Thin provisioning not supported</source>
            <translation>Тонкое выделение ресурсов не поддерживается</translation>
        </message>
        <message>
            <source>Controller list invalid</source>
            <translation>Недопустимый список контроллеров</translation>
        </message>
        <message>
            <source>Conflicting attributes</source>
            <translation>Конфликтующие атрибуты</translation>
        </message>
        <message>
            <source>Write fault</source>
            <translation>Ошибка записи</translation>
        </message>
        <message>
            <source>Unrecovered read error</source>
            <translation>Неисправимая ошибка чтения</translation>
        </message>
        <message>
            <source>End-to-end guard check error</source>
            <translation>Ошибка сквозной проверки защитного поля</translation>
        </message>
        <message>
            <source>End-to-end application tag check error</source>
            <translation>Ошибка сквозной проверки тега приложения</translation>
        </message>
        <message>
            <source>End-to-end reference tag check error</source>
            <translation>Ошибка сквозной проверки тега ссылки</translation>
        </message>
        <message>
            <source>Compare failure</source>
            <translation>Ошибка сравнения</translation>
        </message>
        <message>
            <source>Access denied</source>
            <translation>Доступ запрещён</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (generic)</source>
            <translation>Неизвестный код состояния NVMe (общий)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (command-specific)</source>
            <translation>Неизвестный код состояния NVMe (для конкретной команды)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (media)</source>
            <translation>Неизвестный код состояния NVMe (носитель)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (vendor-specific)</source>
            <translation>Неизвестный код состояния NVMe (зависит от производителя)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code type</source>
            <translation>Неизвестный тип кода состояния NVMe</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemTestHackery</name>
        <message>
            <source>Job done</source>
            <translation>Задание выполнено</translation>
        </message>
    </context>
</TS>
