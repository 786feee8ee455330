<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
    <context>
        <name>qel::trestan</name>
        <message>
            <source>Drive Steward is already running elsewhere, switching</source>
            <translation>Drive Steward ya se está ejecutando en otro lugar, cambiando</translation>
        </message>
        <message>
            <source>Application already running</source>
            <translation>La aplicación ya se está ejecutando</translation>
        </message>
        <message>
            <source>Unable to start</source>
            <translation>No se puede iniciar</translation>
        </message>
        <message>
            <source>%1 cannot check whether another copy is running: %2</source>
            <translation>%1 no puede comprobar si ya se está ejecutando otra copia: %2</translation>
        </message>
        <message>
            <source>Unable to run %1 as there is already a copy running on this system</source>
            <translation>No se puede ejecutar %1 porque ya hay una copia en ejecución en este sistema</translation>
        </message>
        <message>
            <source>Bootable %1</source>
            <translation>%1 de arranque</translation>
        </message>
        <message>
            <source>Further help available online</source>
            <translation>Hay más ayuda disponible en línea</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QELMessageBox</name>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HeaderWithHelp</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Etiqueta de texto</translation>
        </message>
        <message>
            <source>Show or hide %1</source>
            <translation>Mostrar u ocultar %1</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Help: %1</source>
            <translation>Ayuda: %1</translation>
        </message>
        <message>
            <source>Shows the help text of this section</source>
            <translation>Muestra el texto de ayuda de esta sección</translation>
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
            <translation>Valor no disponible</translation>
        </message>
    </context>
    <context>
        <name>qel::libnet</name>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>Could not resolve proxy server</source>
            <translation>No se pudo resolver el servidor proxy</translation>
        </message>
        <message>
            <source>Network connection error</source>
            <translation>Error de conexión de red</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Se agotó el tiempo de espera de la conexión</translation>
        </message>
        <message>
            <source>The download took too long</source>
            <translation>La descarga ha tardado demasiado</translation>
        </message>
        <message>
            <source>Invalid server response</source>
            <translation>Respuesta del servidor no válida</translation>
        </message>
        <message>
            <source>Access Denied</source>
            <translation>Acceso denegado</translation>
        </message>
        <message>
            <source>No additional updates available</source>
            <translation>No hay más actualizaciones disponibles</translation>
        </message>
        <message>
            <source>Download cancelled</source>
            <translation>Descarga cancelada</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetRunAtStartup</name>
        <message>
            <source>Setting run at startup</source>
            <translation>Configurando el inicio automático</translation>
        </message>
        <message>
            <source>Clearing run at startup function</source>
            <translation>Quitando el inicio automático</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>NOT OK</source>
            <translation>NO CORRECTO</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryRunAtStartup</name>
        <message>
            <source>Detecting existing run at startup setting</source>
            <translation>Detectando la configuración de inicio automático existente</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetNVMePassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Iniciando la configuración inicial.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Configuración de la contraseña de usuario completada.
Configurando el rango de bloqueo.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Activando el bloqueo.

Configuración de la protección por contraseña completada.</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>Configuración inicial completada.
Configurando la contraseña de usuario.</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>Rango de bloqueo configurado.
Activando el bloqueo.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Eliminando la configuración de contraseña.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Eliminando la contraseña.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Contraseña eliminada.
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>Sin la contraseña de usuario, la protección por contraseña solo puede eliminarse restableciendo la unidad a su estado de fábrica, lo que borra todos los datos de la unidad. Continúe solo si los datos tienen copia de seguridad o ya no son necesarios.</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>La unidad ya no se bloquea, pero su contraseña maestra sigue establecida.</translation>
        </message>
        <message>
            <source>Reverting the drive to its factory state; its data is erased.
</source>
            <translation>Restableciendo la unidad a su estado de fábrica; sus datos se borran.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockNVMePassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Desbloqueando el dispositivo.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Dispositivo desbloqueado correctamente.
</translation>
        </message>
    </context>
    <context>
        <name>WorkItemPassword</name>
        <message>
            <source>Hint corrupted</source>
            <translation>Pista dañada</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, removed or checked until the drive is power cycled.</source>
            <translation>La seguridad de la unidad está congelada: no se puede establecer, eliminar ni comprobar ninguna contraseña hasta que la unidad se apague y se vuelva a encender.</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>Demasiadas contraseñas incorrectas: la unidad no acepta más intentos hasta que se apague y se vuelva a encender.</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>La unidad no admite la protección por contraseña.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>La contraseña no es correcta.</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>No se pudo desbloquear la unidad (estado %1).</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>La unidad no eliminó la contraseña. Compruebe la contraseña e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>La unidad no aceptó la nueva contraseña (estado %1).</translation>
        </message>
        <message>
            <source>The drive refused the security command (status %1).</source>
            <translation>La unidad rechazó el comando de seguridad (estado %1).</translation>
        </message>
        <message>
            <source>The drive's security state could not be read (status %1).</source>
            <translation>No se pudo leer el estado de seguridad de la unidad (estado %1).</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetTCGPassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Iniciando la configuración inicial.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Configuración de la contraseña de usuario completada.
Configurando el rango de bloqueo.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Activando el bloqueo.

Configuración de la protección por contraseña completada.</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>Configurando la contraseña de usuario.
Activando el SP.</translation>
        </message>
        <message>
            <source>Locking enabled.
Activating locking.</source>
            <translation>Bloqueo habilitado.
Activando el bloqueo.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemChangeTCGPassword</name>
        <message>
            <source>Changing password.
</source>
            <translation>Cambiando la contraseña.
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>Contraseña cambiada.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Eliminando la contraseña.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Contraseña eliminada.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>Restableciendo la contraseña.
</translation>
        </message>
        <message>
            <source>Device reverted.
</source>
            <translation>Dispositivo restablecido.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockTCGPassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Desbloqueando el dispositivo.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Dispositivo desbloqueado correctamente.
</translation>
        </message>
        <message>
            <source>Disabling MBR Shadowing.</source>
            <translation>Desactivando el sombreado de MBR.</translation>
        </message>
    </context>
    <context>
        <name>WorkItemTCGPasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Eliminando la configuración de contraseña.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSecureErase</name>
        <message>
            <source>Erasing SSD</source>
            <translation>Borrando SSD</translation>
        </message>
        <message>
            <source>Erase SSD completed successfully</source>
            <translation>Borrado de la SSD completado correctamente</translation>
        </message>
        <message>
            <source>Failed to lock volume, please close open files and retry.</source>
            <translation>No se pudo bloquear el volumen; cierre los archivos abiertos y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>Failed to dismount volume. System disk or disk containing page file not supported.</source>
            <translation>No se pudo desmontar el volumen. No se admite el disco del sistema ni un disco con archivo de paginación.</translation>
        </message>
        <message>
            <source>Failed to set disk offline as disk removed during process.</source>
            <translation>No se pudo poner el disco sin conexión porque se quitó durante el proceso.</translation>
        </message>
        <message>
            <source>Erase SSD failed</source>
            <translation>Error al borrar el SSD</translation>
        </message>
        <message>
            <source>This drive holds the operating system or its page file and cannot be erased.</source>
            <translation>Esta unidad contiene el sistema operativo o su archivo de paginación y no se puede borrar.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. Please use %1 to perform the secure erase</source>
            <translation>La configuración de su sistema no permite realizar el borrado seguro directamente en esta unidad. Utilice %1 para realizar el borrado seguro</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSuspendResumeErase</name>
        <message>
            <source>Suspend resume script failed </source>
            <translation>Error en el script de suspensión y reanudación </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>La unidad está ahora bloqueada con la contraseña que había establecido el borrado. Vuelva a ejecutar el borrado seguro para terminarlo y quitar la contraseña.</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>La contraseña que había establecido el borrado sigue en la unidad, que se bloqueará en el próximo arranque. Vuelva a ejecutar el borrado seguro para terminarlo y quitar la contraseña.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemFormatNVM</name>
        <message>
            <source>Formatting</source>
            <translation>Formateando</translation>
        </message>
        <message>
            <source>Format completed successfully</source>
            <translation>Formato completado correctamente</translation>
        </message>
        <message>
            <source>Format failed</source>
            <translation>Error al formatear</translation>
        </message>
        <message>
            <source>This namespace holds the operating system or its page file and cannot be formatted.</source>
            <translation>Este espacio de nombres contiene el sistema operativo o su archivo de paginación y no se puede formatear.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.</source>
            <translation>Windows no muestra ningún disco para este espacio de nombres, por lo que no se puede comprobar si está en uso; no se ha formateado. Conecte el espacio de nombres y deje que Windows muestre su disco, o utilice un medio USB de arranque.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemOverwrite</name>
        <message>
            <source>Overwriting...</source>
            <translation>Sobrescribiendo...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateNamespace</name>
        <message>
            <source>Creating namespace</source>
            <translation>Creando espacio de nombres</translation>
        </message>
        <message>
            <source>Create failed</source>
            <translation>Error al crear</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks</source>
            <translation>Espacio de nombres %1 creado con %2 bloques</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks, but attaching it failed</source>
            <translation>Espacio de nombres %1 creado con %2 bloques, pero no se pudo conectar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDeleteNamespace</name>
        <message>
            <source>Deleting namespace</source>
            <translation>Eliminando espacio de nombres</translation>
        </message>
        <message>
            <source>Deleted OK</source>
            <translation>Eliminado correctamente</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Error al eliminar</translation>
        </message>
        <message>
            <source>Delete failed, possibly because of a private namespace on the other port</source>
            <translation>Error al eliminar, posiblemente por un espacio de nombres privado en el otro puerto</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemAttachNamespace</name>
        <message>
            <source>Attaching namespace</source>
            <translation>Conectando espacio de nombres</translation>
        </message>
        <message>
            <source>Attached OK</source>
            <translation>Conectado correctamente</translation>
        </message>
        <message>
            <source>Attach failed</source>
            <translation>Error al conectar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDetachNamespace</name>
        <message>
            <source>Detaching namespace</source>
            <translation>Desconectando espacio de nombres</translation>
        </message>
        <message>
            <source>Detached OK</source>
            <translation>Desconectado correctamente</translation>
        </message>
        <message>
            <source>Detach failed</source>
            <translation>Error al desconectar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemInitialScan</name>
        <message>
            <source>Scanning network</source>
            <translation>Explorando la red</translation>
        </message>
        <message>
            <source>Detecting devices</source>
            <translation>Detectando dispositivos</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertStringMapper</name>
        <message>
            <source>Temperature</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Reliability</source>
            <translation>Fiabilidad</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Salud</translation>
        </message>
        <message>
            <source>Changed</source>
            <translation>Cambiado</translation>
        </message>
        <message>
            <source>Cooled</source>
            <translation>Enfriado</translation>
        </message>
        <message>
            <source>Dismissed</source>
            <translation>Descartado</translation>
        </message>
        <message>
            <source>Drive temperature is high</source>
            <translation>La temperatura de la unidad es alta</translation>
        </message>
        <message>
            <source>Drive temperature is high for %1</source>
            <translation>La temperatura de la unidad %1 es alta</translation>
        </message>
        <message>
            <source>Drive temperature is critical</source>
            <translation>La temperatura de la unidad es crítica</translation>
        </message>
        <message>
            <source>Drive temperature is critical for %1</source>
            <translation>La temperatura de la unidad %1 es crítica</translation>
        </message>
        <message>
            <source>High bus error rate</source>
            <translation>Tasa alta de errores de bus</translation>
        </message>
        <message>
            <source>High bus error rate for %1</source>
            <translation>Tasa alta de errores de bus en %1</translation>
        </message>
        <message>
            <source>High unsafe power loss rate</source>
            <translation>Tasa alta de cortes de alimentación no seguros</translation>
        </message>
        <message>
            <source>High unsafe power loss rate for %1</source>
            <translation>Tasa alta de cortes de alimentación no seguros en %1</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed</source>
            <translation>La protección contra pérdida de alimentación de la unidad ha fallado</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed for %1</source>
            <translation>La protección contra pérdida de alimentación de %1 ha fallado</translation>
        </message>
        <message>
            <source>Drive out of warranty</source>
            <translation>Unidad fuera de garantía</translation>
        </message>
        <message>
            <source>Drive out of warranty for %1</source>
            <translation>%1 está fuera de garantía</translation>
        </message>
        <message>
            <source>Drive approaching end of life</source>
            <translation>La unidad se acerca al final de su vida útil</translation>
        </message>
        <message>
            <source>Drive approaching end of life for %1</source>
            <translation>%1 se acerca al final de su vida útil</translation>
        </message>
        <message>
            <source>Drive at end of life</source>
            <translation>La unidad ha llegado al final de su vida útil</translation>
        </message>
        <message>
            <source>Drive at end of life for %1</source>
            <translation>%1 ha llegado al final de su vida útil</translation>
        </message>
        <message>
            <source>Available spare blocks is critical</source>
            <translation>Los bloques de reserva disponibles están en nivel crítico</translation>
        </message>
        <message>
            <source>Available spare blocks is critical for %1</source>
            <translation>Los bloques de reserva disponibles de %1 están en nivel crítico</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded</source>
            <translation>La fiabilidad de la unidad se ha degradado</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded for %1</source>
            <translation>La fiabilidad de %1 se ha degradado</translation>
        </message>
        <message>
            <source>Drive is read only</source>
            <translation>La unidad es de solo lectura</translation>
        </message>
        <message>
            <source>Drive is read only for %1</source>
            <translation>%1 es de solo lectura</translation>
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
            <translation>Atributo</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>Peor</translation>
        </message>
        <message>
            <source>Threshold</source>
            <translation>Umbral</translation>
        </message>
        <message>
            <source>Raw</source>
            <translation>Bruto</translation>
        </message>
        <message>
            <source>Current normalized value</source>
            <translation>Valor normalizado actual</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>Resistencia</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>Funcionamiento</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>SMART</source>
            <translation>SMART</translation>
        </message>
        <message>
            <source>Decimal</source>
            <translation>Decimal</translation>
        </message>
        <message>
            <source>Hexadecimal</source>
            <translation>Hexadecimal</translation>
        </message>
        <message>
            <source>Key:</source>
            <translation>Leyenda:</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>Resistencia</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>Funcionamiento</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Click on an attribute for more information</source>
            <translation>Haga clic en un atributo para obtener más información</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set password:&lt;/b&gt; the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Setting it makes the program generate a master password of 32 characters, the drive's serial number followed by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it safe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your user password:&lt;/b&gt; remove the password protection with the master password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Protection feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the master password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protección por contraseña&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Establecer contraseña:&lt;/b&gt; la contraseña de usuario tiene de 8 a 32 caracteres: a-z, A-Z y 0-9, sin espacios. Al establecerla, el programa genera una contraseña maestra de 32 caracteres: el número de serie de la unidad seguido de 20 letras. La contraseña maestra solo se muestra una vez y es la única forma de quitar la contraseña de usuario: guárdela en un lugar seguro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Si pierde su contraseña de usuario:&lt;/b&gt; quite la protección por contraseña con la contraseña maestra.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Desbloquear su Portable SSD:&lt;/b&gt; escriba la contraseña en el campo de contraseña y haga clic en el botón «Desbloquear dispositivo». En otro equipo, la unidad bloqueada necesita este programa para desbloquearse.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Quitar la protección por contraseña de su Portable SSD:&lt;/b&gt; haga clic en «Quitar contraseña» e introduzca la contraseña maestra.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be made usable again by a secure erase, which deletes all data on it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click Unlock device. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; while the drive is unlocked, click Change Password and enter the new password and hint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protección por contraseña&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Establecer contraseña:&lt;/b&gt; elija una contraseña de 4 a 32 letras (a-z, A-Z) y dígitos (0-9), sin espacios, y una pista obligatoria de al menos 4 caracteres. Tras desconectar y volver a conectar la unidad, queda bloqueada hasta que se introduce la contraseña.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Si pierde la contraseña:&lt;/b&gt; la contraseña no se puede recuperar. La unidad solo puede volver a utilizarse mediante un borrado seguro, que elimina todos sus datos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Desbloquear su Portable SSD:&lt;/b&gt; escriba la contraseña en el campo de contraseña y haga clic en «Desbloquear dispositivo». En otro equipo, la unidad bloqueada necesita este programa para desbloquearse.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cambiar una contraseña existente:&lt;/b&gt; con la unidad desbloqueada, haga clic en «Cambiar contraseña» e introduzca la nueva contraseña y la pista.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Quitar el bloqueo por contraseña de su Portable SSD:&lt;/b&gt; haga clic en «Quitar contraseña» e introduzca la contraseña actual.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; click Change Password and enter the current and the new password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protección por contraseña&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Establecer contraseña:&lt;/b&gt; elija una contraseña de 8 a 32 caracteres: a-z, A-Z y 0-9, sin espacios. Tras desconectar y volver a conectar la unidad, queda bloqueada hasta que se introduce la contraseña.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Si pierde la contraseña:&lt;/b&gt; la contraseña no se puede recuperar. La unidad solo puede restablecerse revirtiéndola desde la página Borrado seguro con su PSID, impreso en la unidad como 32 caracteres alfanuméricos o legible en su código 2D. La reversión borra todos los datos de la unidad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Desbloquear su Portable SSD:&lt;/b&gt; escriba la contraseña en el campo de contraseña y haga clic en el botón «Desbloquear dispositivo».&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cambiar una contraseña existente:&lt;/b&gt; haga clic en «Cambiar contraseña» e introduzca la contraseña actual y la nueva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Quitar el bloqueo por contraseña de su Portable SSD:&lt;/b&gt; haga clic en «Quitar contraseña» e introduzca la contraseña actual.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Muestra los atributos de autosupervisión, análisis e informe (SMART, Self-Monitoring, Analysis and Reporting Technology). Le ayudan a decidir si una SSD tiene algún problema. &lt;p&gt;Los tipos de atributos SMART son:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;resistencia: elementos que indican o afectan a la vida útil de la SSD &lt;/li&gt;&lt;li&gt;funcionamiento: el funcionamiento general de la SSD mientras se usa &lt;/li&gt;&lt;li&gt;información: el entorno en el que se usa la SSD&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Seleccione una opción: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal: los identificadores y todos los valores se muestran en forma decimal&lt;/li&gt;&lt;li&gt;Hexadecimal: los identificadores y todos los valores se muestran en forma hexadecimal&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Para ver el valor o el estado actual de un atributo, pase el ratón por su fila. Para ver la descripción de un atributo, haga clic en su fila. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Sobreaprovisionamiento &lt;/h2&gt;&lt;p&gt;Para mejorar la vida útil y el rendimiento de su SSD, puede reservar espacio adicional en la partición más grande de su SSD, hasta la cantidad que permita su sistema operativo. &lt;p&gt;Esta función solo se admite en Windows para particiones con el sistema de archivos NTFS. &lt;p&gt;La partición más grande se selecciona automáticamente. Se muestra el espacio usado y libre, junto con el espacio ya asignado al sobreaprovisionamiento. &lt;p&gt;Use el control deslizante para fijar la cantidad de espacio que desea reservar para sobreaprovisionamiento adicional, o introduzca la cantidad en GiB, y haga clic en &lt;b&gt;Aplicar&lt;/b&gt;. El proceso puede tardar varios minutos; se mostrará un mensaje cuando termine. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Definición de capacidad: VEDRIX define un megabyte (MB) como 1.000.000 bytes, &lt;br&gt;un gigabyte (GB) como 1.000.000.000 bytes y &lt;br&gt;un terabyte (TB) como 1.000.000.000.000 bytes.  &lt;p&gt;Sin embargo, el sistema operativo de un ordenador indica la capacidad de almacenamiento en potencias de 2, con 1 GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1.073.741.824 bytes, y por ello muestra menos capacidad. &lt;br&gt;Un kibibyte (KiB) equivale a 2&lt;sup&gt;10&lt;/sup&gt;, o 1.024 bytes, &lt;br&gt;un mebibyte (MiB) a 2&lt;sup&gt;20&lt;/sup&gt;, o 1.048.576 bytes, &lt;br&gt;un gibibyte (GiB) a 2&lt;sup&gt;30&lt;/sup&gt;, o 1.073.741.824 bytes y &lt;br&gt;un tebibyte (TiB) a 2&lt;sup&gt;40&lt;/sup&gt;, o 1.099.511.627.776 bytes.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: where the drive has several namespaces, each can have a format of its own.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the metadata kept with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Secure Erase Setting&lt;/b&gt;: No secure erase only makes the data inaccessible to the operating system; User data erase erases the user data; Crypto erase deletes the encryption key.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protection Information&lt;/b&gt;: the protection kept in the metadata.&lt;/p&gt;&lt;p&gt;Click Format to apply the choices.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Se puede cambiar el formato de bajo nivel de una unidad NVMe y realizar con él un borrado seguro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Espacio de nombres&lt;/b&gt;: si la unidad tiene varios, cada uno puede tener su propio formato.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Formato&lt;/b&gt;: el tamaño de un bloque lógico (tamaño de datos LBA, por ejemplo 512 o 4096 bytes) y sus metadatos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ajuste de borrado seguro&lt;/b&gt;: Sin borrado seguro solo hace los datos inaccesibles para el sistema operativo; Borrado de datos de usuario borra los datos de usuario; Borrado criptográfico elimina la clave de cifrado.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Información de protección&lt;/b&gt;: la protección guardada en los metadatos.&lt;/p&gt;&lt;p&gt;Pulse Formatear para aplicar la selección.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.</source>
            <translation>&lt;p&gt;&lt;p&gt;Definición de capacidad: el fabricante cuenta 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes y 1 terabyte (TB) = 10^12 bytes. El sistema operativo indica la capacidad en potencias de dos: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes y 1 TiB = 1024^4 bytes, por lo que muestra una cifra menor.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure Erase or Revert Device &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Secure Erase&lt;/b&gt; erases all data on the drive and keeps any password. The drive must be unlocked or have no password protection.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert Device&lt;/b&gt; erases all data and removes the password, returning the drive to its factory state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected drive.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Borrado seguro o restablecer dispositivo &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Borrado seguro&lt;/b&gt; borra todos los datos de la unidad y conserva la contraseña que tenga. La unidad debe estar desbloqueada o sin protección.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restablecer dispositivo&lt;/b&gt; borra todos los datos y quita la contraseña, devolviendo la unidad a su estado de fábrica. Necesita el PSID impreso en la etiqueta y funciona con unidades bloqueadas, desbloqueadas o sin protección.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;El borrado seguro hace irrecuperables todos los datos de la unidad y la devuelve a un estado sin inicializar.&lt;/p&gt;&lt;p&gt;Pulse Borrar, confirme con Aceptar y espere al mensaje de éxito. Si el borrado falla porque la unidad está bloqueada, cierre las aplicaciones que tengan archivos abiertos en ella y vuelva a intentarlo.&lt;/p&gt;&lt;p&gt;Algunas familias de unidades no se pueden borrar desde el sistema en ejecución. Para ellas, use un medio de arranque: elija una memoria USB, pulse Crear (Actualizar si no aparece), cambie el orden de arranque del equipo, arranque desde la memoria para borrar la unidad y restaure después el orden de arranque.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure erase  &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Borrado seguro  &lt;/h2&gt;&lt;p&gt;El borrado seguro hace irrecuperables todos los datos de la unidad y la devuelve a un estado sin inicializar.&lt;/p&gt;&lt;p&gt;Pulse Borrar, confirme con Aceptar y espere al mensaje de éxito. Si el borrado falla porque la unidad está bloqueada, cierre las aplicaciones que tengan archivos abiertos en ella y vuelva a intentarlo.&lt;/p&gt;&lt;p&gt;Algunas familias de unidades no se pueden borrar desde el sistema en ejecución. Para ellas, use un medio de arranque: elija una memoria USB, pulse Crear (Actualizar si no aparece), cambie el orden de arranque del equipo, arranque desde la memoria para borrar la unidad y restaure después el orden de arranque.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide "real world" figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Prueba de rendimiento&lt;/h2&gt;Permite ejecutar un conjunto básico de pruebas para evaluar el rendimiento de la unidad en su sistema. Ofrecen cifras «reales» que incluyen la sobrecarga del sistema de archivos, del controlador del dispositivo y del sistema operativo, y no representan la velocidad bruta de la propia unidad. &lt;p&gt;Para obtener resultados fiables, asegúrese de que no haya otras aplicaciones activas en su sistema mientras se ejecuta la prueba. La unidad debe tener un sistema de archivos para ejecutar la prueba.&lt;p&gt;Haga clic en &lt;b&gt;Iniciar&lt;/b&gt; para ejecutar la prueba. Mientras se ejecuta, puede hacer clic en &lt;b&gt;Detener&lt;/b&gt; para cancelarla.&lt;p&gt; Al principio se muestran las últimas cifras registradas, que también se incluyen en cualquier paquete de soporte que guarde.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;How the drive is connected and how fast the link runs.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; The link runs at the drive's best speed.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; The link runs below it: for SATA, check that the controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the drive's generation.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Interfaz&lt;/b&gt;&lt;p&gt;Cómo está conectada la unidad y a qué velocidad funciona el enlace.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; El enlace funciona a la mejor velocidad de la unidad.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; El enlace funciona por debajo: en SATA, compruebe que la controladora está en modo AHCI (en la BIOS y, para el controlador storahci, en el registro) y que el puerto admite 6 Gb/s; en USB, use un puerto USB 3; en PCIe, use una ranura con suficientes carriles de la generación de la unidad.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Capacity&lt;/b&gt;&lt;p&gt;The summary shows the space of every volume on the drive, the space that no volume uses (unallocated), system partitions without a drive letter, and partitions that cannot be read.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Capacidad&lt;/b&gt;&lt;p&gt;El resumen muestra el espacio de cada volumen de la unidad, el espacio que no usa ningún volumen (sin asignar), las particiones del sistema sin letra de unidad y las particiones que no se pueden leer.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it shows the same space as a smaller number.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Las capacidades se cuentan en potencias de diez (1 MB = 1.000.000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows cuenta en potencias de dos (KiB, MiB, GiB: 1 GiB = 1024 MiB), por lo que muestra el mismo espacio con un número menor.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Drive Health&lt;/b&gt;&lt;p&gt;The percentage of the drive's rated life that is left.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Good. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Plan to replace the drive. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Back up your data and replace the drive.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Estado de la unidad&lt;/b&gt;&lt;p&gt;El porcentaje de la vida útil nominal de la unidad que queda.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Bueno. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Prevea sustituir la unidad. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Haga una copia de seguridad de sus datos y sustituya la unidad.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;SSD's Sensor Temperature&lt;/b&gt;&lt;p&gt;The temperature the drive's own sensor reports.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Safe. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Near the drive's maximum: improve the air flow. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Too hot: act now, the drive may slow down to protect itself.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Temperatura del sensor de la SSD&lt;/b&gt;&lt;p&gt;La temperatura que indica el propio sensor de la unidad.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Segura. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Cerca del máximo de la unidad: mejore la ventilación. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Demasiado caliente: actúe ya, la unidad puede ralentizarse para protegerse.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Some NVMe drives use part of the computer's memory as a cache. HMPRE is the size the drive prefers, HMMIN the least it can use.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Enabled at the preferred size. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Enabled below it. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Disabled.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Algunas unidades NVMe usan parte de la memoria del equipo como caché. HMPRE es el tamaño que prefiere la unidad y HMMIN el mínimo que puede usar.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Activado con el tamaño preferido. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Activado por debajo. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Desactivado.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SSD details &lt;/h2&gt;&lt;p&gt;Shows details about your SSD, which may be needed when requesting help from VEDRIX Customer Support. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Detalles de la SSD &lt;/h2&gt;&lt;p&gt;Muestra detalles de su SSD que pueden ser necesarios al solicitar ayuda a la atención al cliente de VEDRIX. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Contact us&lt;/h2&gt;&lt;p&gt;If you do not find the information you need in the Help or in the Installation Guide, you can contact VEDRIX Customer Support.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Contacto&lt;/h2&gt;&lt;p&gt;Si no encuentra la información que necesita en la Ayuda ni en la Guía de instalación, puede ponerse en contacto con la atención al cliente de VEDRIX.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Save support package &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with a possible fault on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that provide them. &lt;p&gt;Note: the preview of the support package report will be displayed in your selected user interface language, but the report contained in the support package itself will always be in English. The same information is however available in both cases.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Guardar paquete de soporte &lt;/h2&gt;&lt;p&gt;Si se pone en contacto con la atención al cliente de VEDRIX para solicitar ayuda con un posible fallo de su SSD, el equipo de atención al cliente puede pedirle que guarde y nos envíe un archivo zip con detalles de su equipo y de su SSD. El archivo zip también contiene los registros de funcionamiento de los SSD que los proporcionan. &lt;p&gt;Nota: la vista previa del informe del paquete de soporte se muestra en el idioma de la interfaz seleccionado, pero el informe incluido en el propio paquete siempre está en inglés. En ambos casos contiene la misma información.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Monitoring &lt;/h2&gt;&lt;p&gt;Monitoring tells you when firmware updates are available. Monitoring can only happen while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the background. &lt;p&gt;To enable continuous monitoring, check &lt;b&gt;Run Drive Steward in background when GUI closed&lt;/b&gt;. &lt;p&gt;(Windows only, when Drive Steward is running from the Program Files folder) To automatically start Drive Steward when you log in to your computer, check &lt;b&gt;Run automatically at login&lt;/b&gt;. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Supervisión &lt;/h2&gt;&lt;p&gt;La supervisión le avisa cuando hay actualizaciones de firmware disponibles. Solo es posible mientras Drive Steward está en ejecución. Para supervisar su unidad en todo momento, puede dejar Drive Steward ejecutándose en segundo plano. &lt;p&gt;Para activar la supervisión continua, marque &lt;b&gt;Ejecutar Drive Steward en segundo plano al cerrar la interfaz&lt;/b&gt;. &lt;p&gt;(Solo en Windows, cuando Drive Steward se ejecuta desde la carpeta Archivos de programa) Para que Drive Steward se inicie automáticamente al iniciar sesión en el equipo, marque &lt;b&gt;Ejecutar automáticamente al iniciar sesión&lt;/b&gt;. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Logging &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.&lt;p&gt;The file name is in the format **user**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;This log file contains information to help diagnose issues with Drive Steward operation, but does not contain any personal information.</source>
            <translation>&lt;h2&gt;Registro &lt;/h2&gt;&lt;p&gt;Si se pone en contacto con la atención al cliente de VEDRIX para solicitar ayuda con un fallo de Drive Steward, el equipo de atención al cliente puede pedirle que nos envíe un archivo de registro de su instalación.&lt;p&gt;El nombre del archivo tiene el formato **usuario**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmaaaa&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;Este archivo de registro contiene información para diagnosticar problemas de funcionamiento de Drive Steward, pero no contiene ningún dato personal.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Language&lt;/h2&gt;When it first runs, Drive Steward automatically selects the most appropriate user interface language based on your system’s locale. If you wish to use a different language, select it from the drop down list of available languages. The software will automatically restart to begin using this new language.</source>
            <translation>&lt;h2&gt;Idioma&lt;/h2&gt;La primera vez que se ejecuta, Drive Steward selecciona automáticamente el idioma de interfaz más adecuado según la configuración regional del sistema. Si desea usar otro idioma, selecciónelo en la lista desplegable de idiomas disponibles. El programa se reiniciará automáticamente para empezar a usar el nuevo idioma.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InterfaceDetails</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Etiqueta</translation>
        </message>
        <message>
            <source>Your SSD is connected to a %1 port</source>
            <translation>Su SSD está conectada a un puerto %1</translation>
        </message>
        <message>
            <source>AHCI mode: On</source>
            <translation>Modo AHCI: activado</translation>
        </message>
        <message>
            <source>AHCI mode is set correctly</source>
            <translation>El modo AHCI está bien configurado</translation>
        </message>
        <message>
            <source>AHCI mode: Off</source>
            <translation>Modo AHCI: desactivado</translation>
        </message>
        <message>
            <source>Enable AHCI mode in your computer's BIOS to allow optimal operation and management</source>
            <translation>Active el modo AHCI en la BIOS del equipo para un funcionamiento y una gestión óptimos</translation>
        </message>
        <message>
            <source>Failed to query %1 interface speed</source>
            <translation>No se pudo consultar la velocidad de la interfaz %1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a %1 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto %1</translation>
        </message>
        <message>
            <source>Failed to detect USB interface speed.</source>
            <translation>No se pudo detectar la velocidad de la interfaz USB.</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen1 port</source>
            <translation>Su SSD está conectada a un puerto USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen1 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2 port</source>
            <translation>Su SSD está conectada a un puerto USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2x2 port</source>
            <translation>Su SSD está conectada a un puerto USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2x2 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen3x2 port</source>
            <translation>Su SSD está conectada a un puerto USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen3x2 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen4x2 port</source>
            <translation>Su SSD está conectada a un puerto USB4 Gen4x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen4x2 port</source>
            <translation>Su SSD rendiría mejor conectada a un puerto USB4 Gen4x2</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::CapacityItemPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source> free of </source>
            <translation> libres de </translation>
        </message>
        <message>
            <source> unallocated</source>
            <translation> sin asignar</translation>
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
            <translation>Sobreaprovisionamiento</translation>
        </message>
        <message>
            <source>Reserving an area on your SSD for additional over provisioning can improve performance and lifetime of your drive</source>
            <translation>Reservar un área de su SSD para sobreaprovisionamiento adicional puede mejorar el rendimiento y la vida útil de su unidad</translation>
        </message>
        <message>
            <source>Partition to be adjusted:</source>
            <translation>Partición que se ajustará:</translation>
        </message>
        <message>
            <source>Over provisioning (GiB):</source>
            <translation>Sobreaprovisionamiento (GiB):</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Please wait ...</source>
            <translation>Espere, por favor...</translation>
        </message>
        <message>
            <source>Used: </source>
            <translation>Usado: </translation>
        </message>
        <message>
            <source>Free: </source>
            <translation>Libre: </translation>
        </message>
        <message>
            <source>Over Provisioning: </source>
            <translation>Sobreaprovisionamiento: </translation>
        </message>
        <message>
            <source> GiB</source>
            <translation> GiB</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>This drive has no partition whose over provisioning can be adjusted.</source>
            <translation>Esta unidad no tiene ninguna partición cuyo sobreaprovisionamiento se pueda ajustar.</translation>
        </message>
        <message>
            <source>The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning.</source>
            <translation>La partición %1 no tiene letra de unidad. Asígnele una letra de unidad para ajustar su sobreaprovisionamiento.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemVolumeDesize</name>
        <message>
            <source>The over provisioning on this drive cannot be modified </source>
            <translation>El sobreaprovisionamiento de esta unidad no se puede modificar </translation>
        </message>
        <message>
            <source>The over provisioning on this drive cannot be modified. diskpart: %1</source>
            <translation>El sobreaprovisionamiento de esta unidad no se puede modificar. diskpart: %1</translation>
        </message>
        <message>
            <source>Processing Over provisioning...</source>
            <translation>Procesando el sobreaprovisionamiento...</translation>
        </message>
        <message>
            <source>Over Provisioning was unsuccessful</source>
            <translation>El sobreaprovisionamiento no se ha completado correctamente</translation>
        </message>
        <message>
            <source>Over Provisioning completed successfully</source>
            <translation>Sobreaprovisionamiento completado correctamente</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorHandler</name>
        <message>
            <source>Could not shrink volume</source>
            <translation>No se pudo reducir el volumen</translation>
        </message>
        <message>
            <source>Could not extend volume</source>
            <translation>No se pudo extender el volumen</translation>
        </message>
        <message>
            <source>Failed to interpret the drive format</source>
            <translation>No se pudo interpretar el formato de la unidad</translation>
        </message>
        <message>
            <source>Unexpected error, please send a support package</source>
            <translation>Error inesperado; envíe un paquete de soporte</translation>
        </message>
        <message>
            <source>Shrink size too big, try a smaller adjustment</source>
            <translation>Reducción demasiado grande; pruebe con un ajuste menor</translation>
        </message>
        <message>
            <source>Couldn't write temporary file</source>
            <translation>No se pudo escribir el archivo temporal</translation>
        </message>
        <message>
            <source>Failed to read file</source>
            <translation>No se pudo leer el archivo</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>No se pudo escribir el archivo</translation>
        </message>
        <message>
            <source>Benchmark failed to create a suitable temporary file</source>
            <translation>La prueba de rendimiento no pudo crear un archivo temporal adecuado</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <translation>Operación cancelada</translation>
        </message>
        <message>
            <source>Couldn't download bootable image file</source>
            <translation>No se pudo descargar el archivo de imagen de arranque</translation>
        </message>
        <message>
            <source>Couldn't download firmware</source>
            <translation>No se pudo descargar el firmware</translation>
        </message>
        <message>
            <source>Couldn't write to USB media</source>
            <translation>No se pudo escribir en el medio USB</translation>
        </message>
        <message>
            <source>Couldn't open file for reading</source>
            <translation>No se pudo abrir el archivo para lectura</translation>
        </message>
        <message>
            <source>Couldn't open file for writing</source>
            <translation>No se pudo abrir el archivo para escritura</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>Failed to unmount</source>
            <translation>No se pudo desmontar</translation>
        </message>
        <message>
            <source>File system operation failed</source>
            <translation>Error en la operación del sistema de archivos</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <translation>Archivo no válido</translation>
        </message>
        <message>
            <source>The downloaded file failed security checks</source>
            <translation>El archivo descargado no superó las comprobaciones de seguridad</translation>
        </message>
        <message>
            <source>Process aborted by user</source>
            <translation>Proceso cancelado por el usuario</translation>
        </message>
        <message>
            <source>Unexpected format NVMe parameter</source>
            <translation>Parámetro de formato NVMe inesperado</translation>
        </message>
        <message>
            <source>Tools update failed</source>
            <translation>Error al actualizar el programa</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>Couldn't download drelk utility</source>
            <translation>No se pudo descargar la utilidad drelk</translation>
        </message>
        <message>
            <source>Couldn't write ISO file</source>
            <translation>No se pudo escribir el archivo ISO</translation>
        </message>
        <message>
            <source>Don't recognise this device</source>
            <translation>No se reconoce este dispositivo</translation>
        </message>
        <message>
            <source>Couldn't connect to server</source>
            <translation>No se pudo conectar con el servidor</translation>
        </message>
        <message>
            <source>Drive contains the Operating System</source>
            <translation>La unidad contiene el sistema operativo</translation>
        </message>
        <message>
            <source>Secure erase failed</source>
            <translation>Error en el borrado seguro</translation>
        </message>
        <message>
            <source>Trim failed</source>
            <translation>Error en TRIM</translation>
        </message>
        <message>
            <source>Power-loss test failed</source>
            <translation>Error en la prueba de pérdida de alimentación</translation>
        </message>
        <message>
            <source>Firmware update failed</source>
            <translation>Error al actualizar el firmware</translation>
        </message>
        <message>
            <source>File path is empty</source>
            <translation>La ruta del archivo está vacía</translation>
        </message>
        <message>
            <source>No temperature attribute</source>
            <translation>No hay atributo de temperatura</translation>
        </message>
        <message>
            <source>No lifetime remaining attribute</source>
            <translation>No hay atributo de vida útil restante</translation>
        </message>
        <message>
            <source>Failed to enable or disable the boot GUI screen</source>
            <translation>No se pudo activar o desactivar la pantalla gráfica de arranque</translation>
        </message>
        <message>
            <source>Failed to enable or disable hibernate</source>
            <translation>No se pudo activar o desactivar la hibernación</translation>
        </message>
        <message>
            <source>Failed to set virtual memory</source>
            <translation>No se pudo configurar la memoria virtual</translation>
        </message>
        <message>
            <source>Failed to enable or disable pre/super-fetch</source>
            <translation>No se pudo activar o desactivar Prefetch/Superfetch</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>El sistema operativo no admite esta operación</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Error en la operación del registro</translation>
        </message>
        <message>
            <source>Subprocess failed</source>
            <translation>Error en el subproceso</translation>
        </message>
        <message>
            <source>No such item</source>
            <translation>El elemento no existe</translation>
        </message>
        <message>
            <source>Firmware update is supported only when in AHCI mode</source>
            <translation>La actualización del firmware solo se admite en modo AHCI</translation>
        </message>
        <message>
            <source>Error code: </source>
            <translation>Código de error: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TrestanCore</name>
        <message>
            <source>Not started: the program is closing</source>
            <translation>No iniciado: el programa se está cerrando</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveDetailsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacidad</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Temperatura del sensor de la SSD</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interfaz</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Búfer de memoria del host</translation>
        </message>
        <message>
            <source>Device health optimal</source>
            <translation>Estado del dispositivo óptimo</translation>
        </message>
        <message>
            <source>Device temperature within normal range</source>
            <translation>Temperatura del dispositivo dentro del rango normal</translation>
        </message>
        <message>
            <source>* System Disk</source>
            <translation>* Disco del sistema</translation>
        </message>
        <message>
            <source>Unlock Device</source>
            <translation>Desbloquear dispositivo</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertas</translation>
        </message>
        <message>
            <source>SSD Details</source>
            <translation>Detalles de la SSD</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Actualizar firmware</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Formatear NVMe™</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Seguridad</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Resumen</translation>
        </message>
        <message>
            <source>Serial: &lt;b&gt;</source>
            <translation>N.º de serie: &lt;b&gt;</translation>
        </message>
        <message>
            <source>&lt;/b&gt;</source>
            <translation>&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>No disponible</translation>
        </message>
        <message>
            <source>Replace SSD immediately</source>
            <translation>Sustituya la SSD de inmediato</translation>
        </message>
        <message>
            <source>Consider replacing SSD to prevent data loss</source>
            <translation>Considere sustituir la SSD para evitar la pérdida de datos</translation>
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
            <translation>Temperatura del dispositivo crítica. Se requiere una acción urgente</translation>
        </message>
        <message>
            <source>Device temperature approaching maximum safe range</source>
            <translation>La temperatura del dispositivo se acerca al máximo seguro</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>HMB disabled in registry </source>
            <translation>HMB desactivado en el registro </translation>
        </message>
        <message>
            <source>OS has allocated the preferred size</source>
            <translation>El sistema operativo ha asignado el tamaño preferido</translation>
        </message>
        <message>
            <source>OS failed to allocate minimum size</source>
            <translation>El sistema operativo no pudo asignar el tamaño mínimo</translation>
        </message>
        <message>
            <source>OS has allocated the minimum size</source>
            <translation>El sistema operativo ha asignado el tamaño mínimo</translation>
        </message>
        <message>
            <source>OS was unable to allocate the preferred size</source>
            <translation>El sistema operativo no pudo asignar el tamaño preferido</translation>
        </message>
        <message>
            <source>%1 Downloaded
Power cycle device</source>
            <translation>%1 descargado
Apague y encienda el dispositivo</translation>
        </message>
        <message>
            <source>%1 Downloaded
Restart required</source>
            <translation>%1 descargado
Se requiere reiniciar</translation>
        </message>
        <message>
            <source>Firmware update available
%1</source>
            <translation>Actualización de firmware disponible
%1</translation>
        </message>
        <message>
            <source>Drive picture</source>
            <translation>Imagen de la unidad</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveOverviewPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Disco </translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Life Left</source>
            <translation>Vida restante</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacidad</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interfaz</translation>
        </message>
        <message>
            <source>View Details</source>
            <translation>Ver detalles</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Consultando...</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocido</translation>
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
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Latest</source>
            <translation>Actualizado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::FormatNVMPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Advanced Format</source>
            <translation>Formato avanzado</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Namespace: </source>
            <translation>Espacio de nombres: </translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Formato:</translation>
        </message>
        <message>
            <source>Secure Erase Setting</source>
            <translation>Ajuste de borrado seguro</translation>
        </message>
        <message>
            <source>Protection Information</source>
            <translation>Información de protección</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formatear</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Estado...</translation>
        </message>
        <message>
            <source>No namespaces exist</source>
            <translation>No existen espacios de nombres</translation>
        </message>
        <message>
            <source>ns</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>No secure erase</source>
            <translation>Sin borrado seguro</translation>
        </message>
        <message>
            <source>User data erase</source>
            <translation>Borrado de datos de usuario</translation>
        </message>
        <message>
            <source>Crypto erase</source>
            <translation>Borrado criptográfico</translation>
        </message>
        <message>
            <source>No namespaces attached</source>
            <translation>No hay espacios de nombres conectados</translation>
        </message>
        <message>
            <source>4096</source>
            <translation>4096</translation>
        </message>
        <message>
            <source>The current format of this namespace could not be read, so it cannot be erased here.</source>
            <translation>No se pudo leer el formato actual de este espacio de nombres, por lo que no se puede borrar aquí.</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Type 0: no protection</source>
            <translation>Tipo 0: sin protección</translation>
        </message>
        <message>
            <source>Type 1: LBA guard + ref</source>
            <translation>Tipo 1: guarda LBA + ref</translation>
        </message>
        <message>
            <source>Type 2: LBA guard + ref(-1st)</source>
            <translation>Tipo 2: guarda LBA + ref (-1.º)</translation>
        </message>
        <message>
            <source>Type 3: LBA guard</source>
            <translation>Tipo 3: guarda LBA</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Unidad: &lt;b&gt;%1&lt;/b&gt;, número de serie &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Format will completely erase ALL data on this drive.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;The Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet.&lt;br&gt;&lt;br&gt;Performing a secure erase/format on battery is highly discouraged.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>PRECAUCIÓN: el formato borrará por completo TODOS los datos de esta unidad.&lt;br&gt;&lt;br&gt;Asegúrese de que ninguna aplicación tenga archivos o carpetas abiertos en esta SSD antes de continuar. De lo contrario, el sistema operativo puede rechazar la operación.&lt;br&gt;&lt;br&gt;La SSD portátil debe estar conectada a un PC enchufado directamente a una toma de corriente.&lt;br&gt;&lt;br&gt;Se desaconseja encarecidamente el borrado seguro o el formato con batería.&lt;br&gt;&lt;br&gt;Pulse Aceptar para iniciar el formato.</translation>
        </message>
        <message>
            <source>drive</source>
            <translation>unidad</translation>
        </message>
        <message>
            <source>CAUTION: Format will permanently erase ALL data on this %1.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>PRECAUCIÓN: el formato borrará de forma permanente TODOS los datos de esta %1.&lt;br&gt;&lt;br&gt;Asegúrese de que ninguna aplicación tenga archivos o carpetas abiertos en esta SSD antes de continuar. De lo contrario, el sistema operativo puede rechazar la operación.&lt;br&gt;&lt;br&gt;Pulse Aceptar para iniciar el formato.</translation>
        </message>
        <message>
            <source>Confirm NVMe™ Format</source>
            <translation>Confirmar formato NVMe™</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Formatear NVMe™</translation>
        </message>
        <message>
            <source>Format is not supported on primary drives or drives in use. Please use USB bootable media to perform the format.</source>
            <translation>El formato no es compatible con unidades principales ni con unidades en uso. Utilice un medio USB de arranque para formatear.</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive.</source>
            <translation>El controlador del dispositivo no permite formatear NVMe™ directamente en esta unidad.</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>PRECAUCIÓN: es posible que la configuración del sistema no permita el borrado seguro de esta unidad.&lt;br&gt;&lt;br&gt;Puede intentar el borrado seguro con un medio USB de arranque, pero podría fallar.&lt;br&gt;&lt;br&gt;&lt;b&gt;¿Seguro que desea continuar?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive. &lt;br&gt;Please use USB bootable media to perform the format.</source>
            <translation>El controlador del dispositivo no permite formatear NVMe™ directamente en esta unidad. &lt;br&gt;Utilice un medio USB de arranque para formatear.</translation>
        </message>
        <message>
            <source>Error: Format NVM is not supported by your device driver. Please use USB bootable media to perform the format.</source>
            <translation>Error: el controlador del dispositivo no admite Format NVM. Utilice un medio USB de arranque para formatear.</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>Unable to erase/format locked NVMe™ device</source>
            <translation>No se puede borrar/formatear un dispositivo NVMe™ bloqueado</translation>
        </message>
        <message>
            <source>ALL data on this %1 will be permanently erased.</source>
            <translation>TODOS los datos de esta %1 se borrarán de forma permanente.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked. Please use USB bootable media to perform the format.</source>
            <translation>Windows no muestra ningún disco para este espacio de nombres, por lo que no se puede comprobar si está en uso. Utilice un medio USB de arranque para realizar el formateo.</translation>
        </message>
        <message>
            <source>A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the computer running until it has ended.</source>
            <translation>Un formateo no se puede detener una vez iniciado: la unidad lo ejecuta como un único comando. Mantenga el equipo encendido hasta que termine.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureEraseOrFormatPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>NVMe™ Format</source>
            <translation>Formato NVMe™</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Create Bootable Format NVMe™ Tool</source>
            <translation>Crear herramienta de arranque de formato NVMe™</translation>
        </message>
        <message>
            <source>Create Bootable Erase Tool</source>
            <translation>Crear herramienta de borrado de arranque</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.</source>
            <translation>PRECAUCIÓN: el borrado seguro borrará de forma permanente TODOS los datos de esta SSD y la dejará sin formato.</translation>
        </message>
        <message>
            <source>Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a power source/electrical outlet while performing secure erase.</source>
            <translation>Nota: en plataformas móviles se recomienda encarecidamente que el PC esté enchufado directamente a una toma de corriente durante el borrado seguro.</translation>
        </message>
        <message>
            <source>Performing a secure erase on battery is highly discouraged.</source>
            <translation>Se desaconseja encarecidamente el borrado seguro con batería.</translation>
        </message>
        <message>
            <source>For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port during a secure erase procedure.</source>
            <translation>Para usuarios de la SSD portátil: se recomienda encarecidamente conectarla a un puerto USB 3.0 durante el borrado seguro.</translation>
        </message>
        <message>
            <source>In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet. </source>
            <translation>Además, la SSD portátil debe estar conectada a un PC enchufado directamente a una toma de corriente. </translation>
        </message>
        <message>
            <source>Performing a secure erase on battery, or on USB 2.0 is highly discouraged.</source>
            <translation>Se desaconseja encarecidamente el borrado seguro con batería o por USB 2.0.</translation>
        </message>
        <message>
            <source>CAUTION: It is not possibe to secure erase this device as it is password locked.</source>
            <translation>PRECAUCIÓN: no es posible borrar de forma segura este dispositivo porque está bloqueado con contraseña.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Overwrite Media</source>
            <translation>Sobrescribir medio</translation>
        </message>
        <message>
            <source>“Secure Erase” of this SSD only renders the data on the drive inaccessible. To physically erase data existing in the user-accessible area of the drive, we recommend executing “Overwrite Media” first, followed by “Secure Erase”. (Note: “Overwrite Media” could take an hour or more to complete; this and "Secure Erase" may require a bootable Drive Steward).</source>
            <translation>El «Borrado seguro» de esta SSD solo hace inaccesibles los datos. Para borrar físicamente los datos del área accesible por el usuario, recomendamos ejecutar primero «Sobrescribir medio» y después «Borrado seguro». (Nota: «Sobrescribir medio» puede tardar una hora o más; esto y "Borrado seguro" pueden requerir un Drive Steward de arranque.)</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Estado...</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Restablecer dispositivo</translation>
        </message>
        <message>
            <source>CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.
If the device has no password set, the user data will remain.</source>
            <translation>PRECAUCIÓN: el restablecimiento eliminará todos los datos de usuario y las contraseñas para devolver el dispositivo a su estado de fábrica.
Si el dispositivo no tiene contraseña, los datos de usuario se conservarán.</translation>
        </message>
        <message>
            <source>It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is powered from a power source/electrical outlet during the revert.</source>
            <translation>Se recomienda encarecidamente conectar la SSD portátil a un puerto USB 3.0 de un PC enchufado a una toma de corriente durante el restablecimiento.</translation>
        </message>
        <message>
            <source>Overwriting %1 ...</source>
            <translation>Sobrescribiendo %1 ...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Anular</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sobrescribir</translation>
        </message>
        <message>
            <source>Secure erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform the secure erase.</source>
            <translation>El borrado seguro no es compatible con unidades principales ni con unidades en uso. Utilice un medio USB de arranque para el borrado seguro.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. </source>
            <translation>La configuración del sistema no permite el borrado seguro directo de esta unidad. </translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>PRECAUCIÓN: es posible que la configuración del sistema no permita el borrado seguro de esta unidad.&lt;br&gt;&lt;br&gt;Puede intentar el borrado seguro con un medio USB de arranque, pero podría fallar.&lt;br&gt;&lt;br&gt;&lt;b&gt;¿Seguro que desea continuar?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive.  Please use USB bootmedia to perform the secure erase.</source>
            <translation>La configuración del sistema no permite el borrado seguro directo de esta unidad.  Utilice un medio USB de arranque para el borrado seguro.</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Unidad: &lt;b&gt;%1&lt;/b&gt;, número de serie &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;</source>
            <translation>PRECAUCIÓN: el borrado seguro borrará de forma permanente TODOS los datos de esta SSD y la dejará sin formato.&lt;br&gt;&lt;br&gt;Asegúrese de que ninguna aplicación tenga archivos o carpetas abiertos en esta SSD antes de continuar. De lo contrario, el sistema operativo puede rechazar la operación.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;This process may take approximately ten minutes to complete. Drive Steward may report it has become unresponsive, however do NOT close the application until secure erase has been reported as complete. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>&lt;b&gt;Este proceso puede tardar unos diez minutos. Es posible que Drive Steward parezca no responder, pero NO cierre la aplicación hasta que se informe de que el borrado seguro ha terminado. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>In order to secure erase this drive, %1 must suspend and resume your system. If your system does not resume or restart within 2 minutes, please manually wake up your system.&lt;br&gt;&lt;br&gt;</source>
            <translation>Para borrar de forma segura esta unidad, %1 debe suspender y reanudar el sistema. Si el sistema no se reanuda o reinicia en 2 minutos, actívelo manualmente.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>Press OK to start the secure erase.</source>
            <translation>Pulse Aceptar para iniciar el borrado seguro.</translation>
        </message>
        <message>
            <source>Confirm Secure Erase</source>
            <translation>Confirmar borrado seguro</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>Secure Erase Complete. Please power cycle the device to resynchronise.</source>
            <translation>Borrado seguro completado. Apague y encienda el dispositivo para resincronizarlo.</translation>
        </message>
        <message>
            <source>Confirm Revert Device</source>
            <translation>Confirmar restablecimiento</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been set.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>&lt;b&gt;PRECAUCIÓN: el restablecimiento borrará TODOS los datos y quitará las contraseñas del dispositivo, si se ha establecido alguna.&lt;/b&gt;&lt;p&gt;&lt;b&gt;¿Seguro que desea continuar?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!&lt;/b&gt;</source>
            <translation>&lt;b&gt;¡PRECAUCIÓN! NO RETIRE EL DISPOSITIVO DURANTE ESTE PROCESO, YA QUE PODRÍA QUEDAR INUTILIZADO DE FORMA PERMANENTE.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Device reverted. Please power cycle the device to resynchronise.</source>
            <translation>Dispositivo restablecido. Apague y encienda el dispositivo para resincronizarlo.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed. Too many attempts. Please power cycle device to try again.</source>
            <translation>PRECAUCIÓN: error al restablecer. Demasiados intentos. Apague y encienda el dispositivo para volver a intentarlo.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed.</source>
            <translation>PRECAUCIÓN: error al restablecer.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BenchmarkPane</name>
        <message>
            <source>Benchmark</source>
            <translation>Prueba de rendimiento</translation>
        </message>
        <message>
            <source>Provides a quick benchmark to evaluate the performance of your drive in your system under a set of representative workloads.</source>
            <translation>Ofrece una prueba rápida para evaluar el rendimiento de su unidad en su sistema con un conjunto de cargas de trabajo representativas.</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lectura</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Escritura</translation>
        </message>
        <message>
            <source>Sequential
(128KiB)</source>
            <translation>Secuencial
(128KiB)</translation>
        </message>
        <message>
            <source>Random
(4KiB)</source>
            <translation>Aleatoria
(4KiB)</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Mínima</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Latencia</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>En ejecución...</translation>
        </message>
        <message>
            <source>Waiting for background network activity to stop</source>
            <translation>Esperando a que termine la actividad de red en segundo plano</translation>
        </message>
        <message>
            <source>Benchmark not supported on bootable Drive Steward</source>
            <translation>La prueba de rendimiento no está disponible en Drive Steward de arranque</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemBenchmark</name>
        <message>
            <source>Benchmarking...</source>
            <translation>Midiendo el rendimiento...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ChangePasswordPopUp</name>
        <message>
            <source>Change Password</source>
            <translation>Cambiar contraseña</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Contraseña actual</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Confirmar contraseña</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Enter your current password (8-32 characters)</source>
            <translation>Introduzca su contraseña actual (8-32 caracteres)</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 characters)</source>
            <translation>Introduzca su nueva contraseña (8-32 caracteres)</translation>
        </message>
        <message>
            <source>Please confirm your new password (8-32 characters)</source>
            <translation>Confirme su nueva contraseña (8-32 caracteres)</translation>
        </message>
        <message>
            <source>Illegal character in current password</source>
            <translation>Carácter no válido en la contraseña actual</translation>
        </message>
        <message>
            <source>Illegal character in new password</source>
            <translation>Carácter no válido en la nueva contraseña</translation>
        </message>
        <message>
            <source>Illegal character in confirm password</source>
            <translation>Carácter no válido en la confirmación de la contraseña</translation>
        </message>
        <message>
            <source>Current password has fewer than 8 characters</source>
            <translation>La contraseña actual tiene menos de 8 caracteres</translation>
        </message>
        <message>
            <source>New password is the same as current password</source>
            <translation>La nueva contraseña es igual que la actual</translation>
        </message>
        <message>
            <source>Maximum length for new password reached</source>
            <translation>Se ha alcanzado la longitud máxima de la nueva contraseña</translation>
        </message>
        <message>
            <source>New password has fewer than 8 characters</source>
            <translation>La nueva contraseña tiene menos de 8 caracteres</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Las contraseñas no coinciden</translation>
        </message>
        <message>
            <source>Confirm password has fewer than 8 characters</source>
            <translation>La confirmación de la contraseña tiene menos de 8 caracteres</translation>
        </message>
        <message>
            <source>Passwords do not match </source>
            <translation>Las contraseñas no coinciden </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterRemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Quitar contraseña</translation>
        </message>
        <message>
            <source>Master password is incorrect</source>
            <translation>La contraseña maestra es incorrecta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Revertir dispositivo</translation>
        </message>
        <message>
            <source>Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 characters.&lt;p&gt;&lt;p&gt;</source>
            <translation>Introduzca el PSID para quitar la protección por contraseña de este dispositivo y restablecerlo. El PSID tiene 32 caracteres.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as Serial Number,PSID)&lt;p&gt;&lt;p&gt;</source>
            <translation>Aparece en la etiqueta del dispositivo como Opal PSID o puede leerse en el código 2D (Data Matrix) (se muestra como Número de serie,PSID)&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.&lt;p&gt;&lt;p&gt;</source>
            <translation>Preste atención a los caracteres «I/l»: puede tratarse de una «i» mayúscula o de una «L» minúscula.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.&lt;/b&gt;&lt;/html&gt;</source>
            <translation>&lt;b&gt;NOTA: SI EL DISPOSITIVO ESTÁ PROTEGIDO CON CONTRASEÑA, SE BORRARÁN TODOS SUS DATOS.&lt;/b&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device.The master password is 32 characters.

The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Introduzca la contraseña maestra para quitar la protección por contraseña del dispositivo. La contraseña maestra tiene 32 caracteres.

Los 12 primeros caracteres son el número de serie de la unidad. Los 20 últimos son letras mayúsculas y minúsculas.

Nota: en los 20 últimos caracteres, preste atención a los caracteres «I/l»: puede tratarse de una «i» mayúscula o de una «L» minúscula.</translation>
        </message>
        <message>
            <source>Illegal character</source>
            <translation>Carácter no válido</translation>
        </message>
        <message>
            <source>Illegal character entered.</source>
            <translation>Se ha introducido un carácter no válido.</translation>
        </message>
        <message>
            <source>Both user and master passwords removed.</source>
            <translation>Se han quitado la contraseña de usuario y la maestra.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Revert Device did not complete successfully. Please check the PSID and try Revert Device again.</source>
            <translation>La reversión del dispositivo no se completó correctamente. Compruebe el PSID e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>WARNING!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>¡ADVERTENCIA!
 Se ha superado el número máximo de intentos de contraseña.
 Desconecte y vuelva a conectar el dispositivo para restablecer el contador.</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device. The master password is %1 characters.

The first %2 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Introduzca la contraseña maestra para quitar la protección por contraseña del dispositivo. La contraseña maestra tiene %1 caracteres.

Los %2 primeros caracteres son el número de serie de la unidad. Los 20 últimos son letras mayúsculas y minúsculas.

Nota: en los 20 últimos caracteres, preste atención a los caracteres «I/l»: puede tratarse de una «i» mayúscula o de una «L» minúscula.</translation>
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
            <translation>Crear contraseña</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can remove password protection with the master password.</source>
            <translation>Si ha olvidado su contraseña de usuario, puede quitar la protección por contraseña con la contraseña maestra.</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Quitar contraseña</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protección por contraseña</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>No se ha establecido ninguna contraseña en su Portable SSD y el dispositivo está desbloqueado.  Si desea establecer una contraseña, haga clic en el botón «Establecer contraseña» para iniciar el proceso de bloqueo.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.</source>
            <translation>PRECAUCIÓN: una vez bloqueado el dispositivo con una contraseña, no podrá acceder a su Portable SSD sin ella.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Establecer contraseña</translation>
        </message>
        <message>
            <source>Please enter user password.&lt;br&gt;&lt;br&gt;If you have forgotten your user password, you can remove the passwords using the master password.</source>
            <translation>Introduzca la contraseña de usuario.&lt;br&gt;&lt;br&gt;Si ha olvidado su contraseña de usuario, puede quitar las contraseñas con la contraseña maestra.</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Desbloquear dispositivo</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Su Portable SSD está protegida con contraseña.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Si desea quitar la contraseña, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Se ha superado el número máximo de intentos. Desconecte la unidad del puerto USB y vuelva a conectarla para intentarlo de nuevo.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>La configuración de contraseña de su Portable SSD está en un estado desconocido. Desconecte la unidad del puerto USB y vuelva a conectarla.</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. If you would like to reconfigure your password, please click the button below.</source>
            <translation>Su Portable SSD no está protegida con contraseña. Si desea volver a configurar la contraseña, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The user password can also be removed by providing the master password.</source>
            <translation>Se ha superado el número máximo de intentos. Desconecte la unidad del puerto USB y vuelva a conectarla para intentarlo de nuevo. La contraseña de usuario también puede quitarse con la contraseña maestra.</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward no puede acceder a los archivos ejecutables necesarios.
Vuelva a instalar Drive Steward inmediatamente.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Until the setup has finished, the master password is kept in %1, which only you can read. The file is deleted when the setup ends.</source>
            <translation>Hasta que termine la configuración, la contraseña maestra se guarda en %1, que solo usted puede leer. El archivo se elimina al terminar la configuración.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nueva contraseña establecida</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Contraseña aceptada</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Sistema de archivos no disponible</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Contraseña rechazada</translation>
        </message>
        <message>
            <source>A password setup of the drive with serial number %1 did not finish: the program ended during it. If the drive now asks for a password that you do not have, this master password removes it. Write it down: it is not kept anywhere once you close this window.</source>
            <translation>La configuración de contraseña de la unidad con número de serie %1 no terminó: el programa se cerró durante ella. Si la unidad pide ahora una contraseña que usted no tiene, esta contraseña maestra la quita. Anótela: no se guarda en ningún sitio una vez cerrada esta ventana.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPages</name>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>¡PRECAUCIÓN! NO RETIRE EL DISPOSITIVO DURANTE ESTE PROCESO, YA QUE PODRÍA QUEDAR INUTILIZADO DE FORMA PERMANENTE.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordProtectionPane</name>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Crear contraseña</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Pista</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Quitar contraseña</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protección por contraseña</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>No se ha establecido ninguna contraseña en su Portable SSD y el dispositivo está desbloqueado.  Si desea establecer una contraseña, haga clic en el botón «Establecer contraseña» para iniciar el proceso de bloqueo.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, as your portable SSD will need to be reformatted and a Secure Erase performed.</source>
            <translation>PRECAUCIÓN: una vez bloqueado el dispositivo con una contraseña, no podrá acceder a su Portable SSD sin ella.  Procure no perder la contraseña.  Restablecer la contraseña provocará la pérdida de datos, ya que habrá que formatear la Portable SSD y realizar un borrado seguro.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Establecer contraseña</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Se ha superado el número máximo de intentos. Desconecte la unidad del puerto USB y vuelva a conectarla para intentarlo de nuevo.</translation>
        </message>
        <message>
            <source>Incorrect password entered 5 times. If you are unable to remember the password secure erase can be used to clear the password. Drive will need to be power cycled by removing from USB port and reinserting, before it can be erased.</source>
            <translation>Se ha introducido una contraseña incorrecta 5 veces. Si no recuerda la contraseña, puede quitarla con un borrado seguro. Antes de borrarla, debe desconectar la unidad del puerto USB y volver a conectarla.</translation>
        </message>
        <message>
            <source>WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE</source>
            <translation>ADVERTENCIA: ESTO PROVOCARÁ LA PÉRDIDA TOTAL DE LOS DATOS DEL DISPOSITIVO</translation>
        </message>
        <message>
            <source>Please enter your password</source>
            <translation>Introduzca su contraseña</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Desbloquear dispositivo</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected. If you would like to change your password, please click the button below.</source>
            <translation>Su Portable SSD está protegida con contraseña. Si desea cambiar la contraseña, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Cambiar contraseña</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, changed, removed or checked until the drive is power cycled by removing it from the USB port and reinserting it.</source>
            <translation>La seguridad de la unidad está bloqueada: no se puede establecer, cambiar, quitar ni comprobar ninguna contraseña hasta que la unidad se desconecte del puerto USB y se vuelva a conectar.</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Contraseña rechazada</translation>
        </message>
        <message>
            <source>hint</source>
            <translation>pista</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Contraseña aceptada</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nueva contraseña establecida</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordStringFeedPopUp</name>
        <message>
            <source>Progress</source>
            <translation>Progreso</translation>
        </message>
        <message>
            <source>Configuring Password Protection</source>
            <translation>Configurando la protección por contraseña</translation>
        </message>
        <message>
            <source>WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>¡ADVERTENCIA! NO RETIRE EL DISPOSITIVO DURANTE ESTE PROCESO, YA QUE PODRÍA QUEDAR INUTILIZADO DE FORMA PERMANENTE.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute.</source>
            <translation>Drive Steward configurará ahora la protección por contraseña en este dispositivo. El proceso puede tardar hasta 1 minuto.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to remove password from your device.</source>
            <translation>Drive Steward intentará ahora quitar la contraseña de su dispositivo.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to unlock your device.</source>
            <translation>Drive Steward intentará ahora desbloquear su dispositivo.</translation>
        </message>
        <message>
            <source>Failed to configure Password Protection. Please contact VEDRIX Customer Support.</source>
            <translation>No se pudo configurar la protección por contraseña. Póngase en contacto con el servicio de atención al cliente de VEDRIX.</translation>
        </message>
        <message>
            <source>Device Password Protection setup successfully.</source>
            <translation>La protección por contraseña del dispositivo se ha configurado correctamente.</translation>
        </message>
        <message>
            <source>Failed to remove password. Checking status of drive....
Window will close if password has been removed</source>
            <translation>No se pudo quitar la contraseña. Comprobando el estado de la unidad....
La ventana se cerrará si se ha quitado la contraseña</translation>
        </message>
        <message>
            <source>Password Protection removed from device.</source>
            <translation>Se ha quitado la protección por contraseña del dispositivo.</translation>
        </message>
        <message>
            <source>Device unlock failed.</source>
            <translation>No se pudo desbloquear el dispositivo.</translation>
        </message>
        <message>
            <source>Device unlocked.</source>
            <translation>Dispositivo desbloqueado.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::RemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Quitar contraseña</translation>
        </message>
        <message>
            <source>Are you sure you want to remove password protection?</source>
            <translation>¿Seguro que desea quitar la protección por contraseña?</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Password incorrect</source>
            <translation>Contraseña incorrecta</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Introduzca la contraseña</translation>
        </message>
        <message>
            <source>Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to try again.</source>
            <translation>Se ha alcanzado el número máximo de intentos. Desconecte el dispositivo del puerto USB y vuelva a conectarlo para intentarlo de nuevo.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Borrado seguro</translation>
        </message>
        <message>
            <source>Maximum retries reached. In order to remove the password secure erase could be performed but this will delete all user data. Alternatively power cycle the device to reset password attempts.</source>
            <translation>Se ha alcanzado el número máximo de intentos. Para quitar la contraseña puede realizarse un borrado seguro, pero eliminará todos los datos del usuario. También puede desconectar y volver a conectar el dispositivo para restablecer los intentos.</translation>
        </message>
        <message>
            <source>CAUTION!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>¡PRECAUCIÓN!
 Se ha superado el número máximo de intentos de contraseña.
 Desconecte y vuelva a conectar el dispositivo para restablecer el contador.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterPasswordPopUp</name>
        <message>
            <source>Master Password</source>
            <translation>Contraseña maestra</translation>
        </message>
        <message>
            <source>Master password is displayed below. </source>
            <translation>La contraseña maestra se muestra a continuación. </translation>
        </message>
        <message>
            <source>If you forget the user and master password the drive will be permanently locked and unusable. </source>
            <translation>Si olvida la contraseña de usuario y la maestra, la unidad quedará bloqueada de forma permanente e inutilizable. </translation>
        </message>
        <message>
            <source>The master password is required to remove user password.</source>
            <translation>La contraseña maestra es necesaria para quitar la contraseña de usuario.</translation>
        </message>
        <message>
            <source>The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.</source>
            <translation>La contraseña maestra tiene 32 caracteres. Los 12 primeros son el número de serie de la unidad. Los 20 últimos son letras mayúsculas y minúsculas.</translation>
        </message>
        <message>
            <source>Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Nota: en los 20 últimos caracteres, preste atención a los caracteres «I/l»: puede tratarse de una «i» mayúscula o de una «L» minúscula.</translation>
        </message>
        <message>
            <source>WARNING! 
The master password will not be displayed again. 
Click close button again after made sure you have saved it.</source>
            <translation>¡ADVERTENCIA! 
La contraseña maestra no volverá a mostrarse. 
Haga clic de nuevo en Cerrar cuando se haya asegurado de guardarla.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TCGPasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Crear contraseña</translation>
        </message>
        <message>
            <source>If you want to change your user password, click the button below.</source>
            <translation>Si desea cambiar su contraseña de usuario, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Cambiar contraseña</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Quitar contraseña</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protección por contraseña</translation>
        </message>
        <message>
            <source>Please enter your password.&lt;br&gt;&lt;br&gt;If you have forgotten your password, you can reset the device using revert from the Secure Erase tab, &lt;b&gt; but this will erase all your data.&lt;/b&gt;</source>
            <translation>Introduzca su contraseña.&lt;br&gt;&lt;br&gt;Si ha olvidado la contraseña, puede restablecer el dispositivo con la reversión de la pestaña Borrado seguro, &lt;b&gt; pero se borrarán todos sus datos.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Desbloquear dispositivo</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Su Portable SSD está protegida con contraseña.</translation>
        </message>
        <message>
            <source> If you would like to change your password, please click the button below.</source>
            <translation> Si desea cambiar la contraseña, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Si desea quitar la contraseña, haga clic en el botón de abajo.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Se ha superado el número máximo de intentos. Desconecte la unidad del puerto USB y vuelva a conectarla para intentarlo de nuevo.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>La configuración de contraseña de su Portable SSD está en un estado desconocido. Desconecte la unidad del puerto USB y vuelva a conectarla.</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;NOTE: If you want to preserve any data on the device you should copy it off the device before calling Revert Device.&lt;/b&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;NOTA: si desea conservar los datos del dispositivo, cópielos en otro lugar antes de revertirlo.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password. Please reconnect your device and use Revert Device to clear any failed passwords before trying to Set Password again.&lt;/b&gt;</source>
            <translation>&lt;b&gt;No se pudo establecer la contraseña. Vuelva a conectar el dispositivo y reviértalo para borrar las contraseñas fallidas antes de volver a establecer una contraseña.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;An owner password is set on your Portable SSD, but locking is not enabled. Use Revert Device on the Secure Erase page to clear it before you set a password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Su Portable SSD tiene una contraseña de propietario, pero el bloqueo no está activado. Revierta el dispositivo en la página Borrado seguro para borrarla antes de establecer una contraseña.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A password setup of this drive did not finish. If the drive is still not locked after a power cycle, remove the password you chose for that setup with the button below.</source>
            <translation>Una configuración de contraseña de esta unidad no terminó. Si la unidad sigue sin bloquearse después de desconectarla y volver a conectarla, quite con el botón de abajo la contraseña que eligió para esa configuración.</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can reset the device using revert from the Secure Erase page, &lt;b&gt;but this will erase all your data.&lt;/b&gt;</source>
            <translation>Si ha olvidado su contraseña de usuario, puede restablecer el dispositivo con la reversión de la página Borrado seguro, &lt;b&gt;pero se borrarán todos sus datos.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>No se ha establecido ninguna contraseña en su Portable SSD y el dispositivo está desbloqueado.  Si desea establecer una contraseña, haga clic en el botón «Establecer contraseña» para iniciar el proceso de bloqueo.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it. &lt;br&gt;&lt;br&gt;If you forget your password, you will not be able to recover your data. You will be able to reset the device using revert from the Secure Erase page, but this will erase all your data.</source>
            <translation>PRECAUCIÓN: una vez bloqueado el dispositivo con una contraseña, no podrá acceder a su Portable SSD sin ella. &lt;br&gt;&lt;br&gt;Si olvida la contraseña, no podrá recuperar sus datos. Podrá restablecer el dispositivo con la reversión de la página Borrado seguro, pero se borrarán todos sus datos.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Establecer contraseña</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward no puede acceder a los archivos ejecutables necesarios.
Vuelva a instalar Drive Steward inmediatamente.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>CAUTION: Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>PRECAUCIÓN: Drive Steward no puede acceder a los archivos ejecutables necesarios.
Vuelva a instalar Drive Steward inmediatamente.</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>Contraseña cambiada.</translation>
        </message>
        <message>
            <source>CAUTION: Password not changed. Check passwords specified.</source>
            <translation>PRECAUCIÓN: no se ha cambiado la contraseña. Compruebe las contraseñas indicadas.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not changed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>PRECAUCIÓN: se ha superado el número máximo de intentos. No se ha cambiado la contraseña. Al desconectar y volver a conectar el dispositivo se restablecerá el contador y volverá a bloquearse. Si ha olvidado la contraseña, copie los datos que quiera conservar en otro dispositivo antes de retirar este.</translation>
        </message>
        <message>
            <source>CAUTION: Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>PRECAUCIÓN: se ha cambiado la contraseña, pero puede ser necesaria una reversión para quitarla.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>PRECAUCIÓN: se ha superado el número máximo de intentos. Se ha cambiado la contraseña, pero puede ser necesaria una reversión para quitarla.</translation>
        </message>
        <message>
            <source>CAUTION: This will remove password protection from the device.&lt;p&gt;&lt;p&gt;Are you sure you want to continue?</source>
            <translation>PRECAUCIÓN: se quitará la protección por contraseña del dispositivo.&lt;p&gt;&lt;p&gt;¿Seguro que desea continuar?</translation>
        </message>
        <message>
            <source>Password removed.</source>
            <translation>Contraseña quitada.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed. Check correct password specified.</source>
            <translation>PRECAUCIÓN: no se ha quitado la contraseña. Compruebe que ha indicado la contraseña correcta.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed completely. Device is unlocked and will require a Revert to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE REVERTING.</source>
            <translation>PRECAUCIÓN: la contraseña no se ha quitado por completo. El dispositivo está desbloqueado y necesitará una reversión para quitar la contraseña del todo. RECUERDE COPIAR LOS DATOS QUE DESEE CONSERVAR ANTES DE REVERTIRLO.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>PRECAUCIÓN: se ha superado el número máximo de intentos. No se ha quitado la contraseña. Al desconectar y volver a conectar el dispositivo se restablecerá el contador y volverá a bloquearse. Si ha olvidado la contraseña, copie los datos que quiera conservar en otro dispositivo antes de retirar este.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nueva contraseña establecida</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Contraseña aceptada</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Sistema de archivos no disponible</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Contraseña rechazada</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MainWindow</name>
        <message>
            <source>Scanning for devices and status...</source>
            <translation>Buscando dispositivos y estado...</translation>
        </message>
        <message>
            <source>Disk Information</source>
            <translation>Información del disco</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>This program must be run as administrator.</source>
            <translation>Este programa debe ejecutarse como administrador.</translation>
        </message>
        <message>
            <source>%1 cannot run</source>
            <translation>%1 no se puede ejecutar</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Notas de la versión</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Disco </translation>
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
            <translation>Error</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>%1 is monitoring your SSDs</source>
            <translation>%1 está supervisando sus SSD</translation>
        </message>
        <message>
            <source>No supported drives found</source>
            <translation>No se encontraron unidades compatibles</translation>
        </message>
        <message>
            <source>Management of QJ355 is not supported on Bootable Drive Steward</source>
            <translation>La gestión de QJ355 no es compatible con Bootable Drive Steward</translation>
        </message>
        <message>
            <source>&amp;Show %1</source>
            <translation>&amp;Mostrar %1</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Recently attached SSD storage device is password locked</source>
            <translation>El dispositivo de almacenamiento SSD conectado recientemente está bloqueado con contraseña</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertas</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Secure erase interrupted</source>
            <translation>Borrado seguro interrumpido</translation>
        </message>
        <message>
            <source>Secure erase record unreadable</source>
            <translation>Registro de borrado seguro ilegible</translation>
        </message>
        <message>
            <source>The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are asked whether to try the password a secure erase sets.</source>
            <translation>No se puede leer el registro de borrados seguros interrumpidos, %1 (%2). Para cada unidad bloqueada se le preguntará si desea probar la contraseña que establece un borrado seguro.</translation>
        </message>
        <message>
            <source>Secure erase interrupted?</source>
            <translation>¿Borrado seguro interrumpido?</translation>
        </message>
        <message>
            <source>%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the one the erase set.</source>
            <translation>%1 (número de serie %2) está bloqueada con una contraseña. Si su borrado seguro se interrumpió, la contraseña es la que estableció el borrado.</translation>
        </message>
        <message>
            <source>Try that password now? If the drive has another password, the try uses one of its unlock attempts.</source>
            <translation>¿Probar ahora esa contraseña? Si la unidad tiene otra contraseña, el intento gasta uno de sus intentos de desbloqueo.</translation>
        </message>
        <message>
            <source>Try password</source>
            <translation>Probar contraseña</translation>
        </message>
        <message>
            <source>Do not try</source>
            <translation>No probar</translation>
        </message>
        <message>
            <source>The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive still holds the password the erase had set.</source>
            <translation>El borrado seguro de %1 (número de serie %2) se interrumpió antes de terminar, y la unidad aún tiene la contraseña que el borrado había establecido.</translation>
        </message>
        <message>
            <source>The drive is locked: its data cannot be read until it is unlocked.</source>
            <translation>La unidad está bloqueada: sus datos no se pueden leer hasta que se desbloquee.</translation>
        </message>
        <message>
            <source>The drive will lock at its next start.</source>
            <translation>La unidad se bloqueará en su próximo arranque.</translation>
        </message>
        <message>
            <source>Finish the erase now, or unlock the drive and remove the password (part of its data may already be erased)? Later asks again at the next start.</source>
            <translation>¿Terminar ahora el borrado, o desbloquear la unidad y quitar la contraseña (parte de sus datos puede estar ya borrada)? «Más tarde» vuelve a preguntar en el próximo inicio.</translation>
        </message>
        <message>
            <source>Finish erase</source>
            <translation>Terminar borrado</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Desbloquear</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interfaz</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacidad</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Temperatura del sensor de la SSD</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Búfer de memoria del host</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PopUpHelpWindow</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::Report</name>
        <message>
            <source> Host Report</source>
            <translation> Informe del equipo</translation>
        </message>
        <message>
            <source>Host Overview</source>
            <translation>Resumen del equipo</translation>
        </message>
        <message>
            <source>SSD Overview</source>
            <translation>Resumen de SSD</translation>
        </message>
        <message>
            <source>Third-party Devices Overview</source>
            <translation>Resumen de dispositivos de terceros</translation>
        </message>
        <message>
            <source>Active Alerts</source>
            <translation>Alertas activas</translation>
        </message>
        <message>
            <source>Alerts History</source>
            <translation>Historial de alertas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Drive </source>
            <translation>Unidad </translation>
        </message>
        <message>
            <source>SMART Table</source>
            <translation>Tabla SMART</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>ATTRIBUTE</source>
            <translation>ATRIBUTO</translation>
        </message>
        <message>
            <source>STATUS</source>
            <translation>ESTADO</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>VALOR</translation>
        </message>
        <message>
            <source>WORST</source>
            <translation>PEOR</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>UMBRAL</translation>
        </message>
        <message>
            <source>RAW</source>
            <translation>SIN PROCESAR</translation>
        </message>
        <message>
            <source>Volumes</source>
            <translation>Volúmenes</translation>
        </message>
        <message>
            <source>MOUNT POINT       </source>
            <translation>PUNTO DE MONTAJE       </translation>
        </message>
        <message>
            <source>TYPE       </source>
            <translation>TIPO       </translation>
        </message>
        <message>
            <source>ID                </source>
            <translation>ID                </translation>
        </message>
        <message>
            <source>FREE SPACE       </source>
            <translation>ESPACIO LIBRE       </translation>
        </message>
        <message>
            <source>TOTAL CAPACITY       </source>
            <translation>CAPACIDAD TOTAL       </translation>
        </message>
        <message>
            <source>Namespaces</source>
            <translation>Espacios de nombres</translation>
        </message>
        <message>
            <source>NSID    </source>
            <translation>NSID    </translation>
        </message>
        <message>
            <source>Attached    </source>
            <translation>Conectado    </translation>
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
            <translation>Número de bloques    </translation>
        </message>
        <message>
            <source>Block size    </source>
            <translation>Tamaño de bloque    </translation>
        </message>
        <message>
            <source>Block utilisation    </source>
            <translation>Bloques en uso    </translation>
        </message>
        <message>
            <source>Drive name    </source>
            <translation>Nombre de la unidad    </translation>
        </message>
        <message>
            <source>Protection information type    </source>
            <translation>Tipo de información de protección    </translation>
        </message>
        <message>
            <source>Protection information location    </source>
            <translation>Ubicación de la información de protección    </translation>
        </message>
        <message>
            <source>Metadata location    </source>
            <translation>Ubicación de los metadatos    </translation>
        </message>
        <message>
            <source>Benchmark Result</source>
            <translation>Resultado de la prueba de rendimiento</translation>
        </message>
        <message>
            <source>Device path</source>
            <translation>Ruta del dispositivo</translation>
        </message>
        <message>
            <source>Volume path</source>
            <translation>Ruta del volumen</translation>
        </message>
        <message>
            <source>Timestamp</source>
            <translation>Fecha y hora</translation>
        </message>
        <message>
            <source>Sequential Read</source>
            <translation>Lectura secuencial</translation>
        </message>
        <message>
            <source>Sequential Write</source>
            <translation>Escritura secuencial</translation>
        </message>
        <message>
            <source>Random Read</source>
            <translation>Lectura aleatoria</translation>
        </message>
        <message>
            <source>Random Write</source>
            <translation>Escritura aleatoria</translation>
        </message>
        <message>
            <source>Minimum latency</source>
            <translation>Latencia mínima</translation>
        </message>
        <message>
            <source>Average latency</source>
            <translation>Latencia media</translation>
        </message>
        <message>
            <source>DRIVE</source>
            <translation>UNIDAD</translation>
        </message>
        <message>
            <source>    </source>
            <translation>    </translation>
        </message>
        <message>
            <source>SERIAL</source>
            <translation>N.º DE SERIE</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>HORA</translation>
        </message>
        <message>
            <source>TYPE</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>ALERT</source>
            <translation>ALERTA</translation>
        </message>
        <message>
            <source>ACTION</source>
            <translation>ACCIÓN</translation>
        </message>
        <message>
            <source>BIOS Info</source>
            <translation>Información del BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Info</source>
            <translation>Información del fabricante</translation>
        </message>
        <message>
            <source>Memory Info</source>
            <translation>Información de la memoria</translation>
        </message>
        <message>
            <source>Motherboard Info</source>
            <translation>Información de la placa base</translation>
        </message>
        <message>
            <source>OS Info</source>
            <translation>Información del sistema operativo</translation>
        </message>
        <message>
            <source>Processor Info</source>
            <translation>Información del procesador</translation>
        </message>
        <message>
            <source>BIOS Date</source>
            <translation>Fecha del BIOS</translation>
        </message>
        <message>
            <source>BIOS Mode</source>
            <translation>Modo del BIOS</translation>
        </message>
        <message>
            <source>BIOS Name</source>
            <translation>Nombre del BIOS</translation>
        </message>
        <message>
            <source>BIOS Version</source>
            <translation>Versión del BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Model</source>
            <translation>Modelo del fabricante</translation>
        </message>
        <message>
            <source>Manufacturer Name</source>
            <translation>Nombre del fabricante</translation>
        </message>
        <message>
            <source>System Memory Size</source>
            <translation>Tamaño de la memoria del sistema</translation>
        </message>
        <message>
            <source>Motherboard Manufacturer</source>
            <translation>Fabricante de la placa base</translation>
        </message>
        <message>
            <source>Motherboard Product</source>
            <translation>Producto de la placa base</translation>
        </message>
        <message>
            <source>Operating System</source>
            <translation>Sistema operativo</translation>
        </message>
        <message>
            <source>Operating System Architecture</source>
            <translation>Arquitectura del sistema operativo</translation>
        </message>
        <message>
            <source>Operating System Version</source>
            <translation>Versión del sistema operativo</translation>
        </message>
        <message>
            <source>System Locale</source>
            <translation>Configuración regional del sistema</translation>
        </message>
        <message>
            <source>User Locale</source>
            <translation>Configuración regional del usuario</translation>
        </message>
        <message>
            <source>Processor Architecture</source>
            <translation>Arquitectura del procesador</translation>
        </message>
        <message>
            <source>Processor Description</source>
            <translation>Descripción del procesador</translation>
        </message>
        <message>
            <source>Processor Name</source>
            <translation>Nombre del procesador</translation>
        </message>
        <message>
            <source>Processor Number of Cores</source>
            <translation>Número de núcleos del procesador</translation>
        </message>
        <message>
            <source>Processor Number of Logical Processors</source>
            <translation>Número de procesadores lógicos</translation>
        </message>
        <message>
            <source>Model Name</source>
            <translation>Nombre del modelo</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacidad</translation>
        </message>
        <message>
            <source>Interface Type</source>
            <translation>Tipo de interfaz</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID de configuración</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Revisión del firmware</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver Name</source>
            <translation>Nombre del controlador</translation>
        </message>
        <message>
            <source>Driver Revision</source>
            <translation>Revisión del controlador</translation>
        </message>
        <message>
            <source>HMB Minimum</source>
            <translation>HMB mínimo</translation>
        </message>
        <message>
            <source>HMB Preferred</source>
            <translation>HMB preferido</translation>
        </message>
        <message>
            <source>HMB Allocated</source>
            <translation>HMB asignado</translation>
        </message>
        <message>
            <source>RAID array name(s)</source>
            <translation>Nombre(s) del conjunto RAID</translation>
        </message>
        <message>
            <source>Life Left (Percent)</source>
            <translation>Vida restante (porcentaje)</translation>
        </message>
        <message>
            <source>Temperature Celsius</source>
            <translation>Temperatura en grados Celsius</translation>
        </message>
        <message>
            <source>Power state</source>
            <translation>Estado de energía</translation>
        </message>
        <message>
            <source>Security Status</source>
            <translation>Estado de seguridad</translation>
        </message>
        <message>
            <source>Other Drives</source>
            <translation>Otras unidades</translation>
        </message>
        <message>
            <source>Drive :</source>
            <translation>Unidad :</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemReportGenerator</name>
        <message>
            <source>Generating report</source>
            <translation>Generando el informe</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSaveReport</name>
        <message>
            <source>Saving report</source>
            <translation>Guardando el informe</translation>
        </message>
        <message>
            <source>Report saved</source>
            <translation>Informe guardado</translation>
        </message>
        <message>
            <source>Failed to save report</source>
            <translation>No se pudo guardar el informe</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSystemDetails</name>
        <message>
            <source>Processing system details...</source>
            <translation>Procesando los detalles del sistema...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SystemDetails</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>System Details</source>
            <translation>Detalles del sistema</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HostReportSaveLogPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will create and save a summary of your system to a zip file which may be requested by VEDRIX Customer Support.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se creará y guardará un resumen de su sistema en un archivo zip que el servicio de atención al cliente de VEDRIX puede solicitarle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Save package as...</source>
            <translation>Guardar el paquete como...</translation>
        </message>
        <message>
            <source>Package files (*.zip);;All files (*.*)</source>
            <translation>Archivos de paquete (*.zip);;Todos los archivos (*.*)</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Disco lleno</translation>
        </message>
        <message>
            <source>Insufficient disk space</source>
            <translation>Espacio en disco insuficiente</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>The host report has not arrived in time. Open this page again to ask for it once more.</source>
            <translation>El informe del sistema no llegó a tiempo. Vuelva a abrir esta página para solicitarlo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootmediaErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>This drive cannot be erased from within the operating system</source>
            <translation>Esta unidad no se puede borrar desde el sistema operativo</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the erase on boot</source>
            <translation>Puede crear una unidad USB de arranque que realizará el borrado al iniciar</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>Unidad USB</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Bootable media creation in progress</source>
            <translation>Creación del medio de arranque en curso</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>CAUTION: Everything on the USB drive %1 will be overwritten.&lt;br&gt;When the computer is started from it, the USB bootable media will attempt to erase all user data from %2.&lt;br&gt;</source>
            <translation>PRECAUCIÓN: Se sobrescribirá todo el contenido de la unidad USB %1.&lt;br&gt;Cuando el equipo arranque desde ella, el medio USB de arranque intentará borrar todos los datos de usuario de %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>Confirm bootable media creation</source>
            <translation>Confirmar la creación del medio de arranque</translation>
        </message>
        <message>
            <source>Stopping at the next safe point: a download stops at once, while a write to the USB drive first finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.</source>
            <translation>Deteniendo en el siguiente punto seguro: una descarga se detiene de inmediato, mientras que una escritura en la unidad USB termina primero el bloque que está escribiendo. Lo que contiene la unidad USB se mostrará cuando la creación se haya detenido.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPell</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the USB drive you wish to use and then click the Create button.&lt;/p&gt;&lt;p&gt;This will download the Bootable Drive Steward image and write it to the selected USB drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la unidad USB que desea usar y haga clic en Crear.&lt;/p&gt;&lt;p&gt;Se descargará la imagen de Bootable Drive Steward y se escribirá en la unidad USB seleccionada.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Examinar</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPellPane</name>
        <message>
            <source>Cache bootable image for faster creation in future</source>
            <translation>Guardar la imagen de arranque para crearla más rápido en el futuro</translation>
        </message>
        <message>
            <source>Bootable Drive Steward</source>
            <translation>Bootable Drive Steward</translation>
        </message>
        <message>
            <source>Image Files (*.dmg)</source>
            <translation>Archivos de imagen (*.dmg)</translation>
        </message>
        <message>
            <source>CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data and we recommend you back up important and necessary data before update. 
Are you sure you want to continue?  Press OK to start.</source>
            <translation>PRECAUCIÓN: Se sobrescribirá el contenido de la unidad USB %1. Se perderán TODOS los datos; le recomendamos hacer una copia de seguridad de los datos importantes antes. 
¿Seguro que desea continuar?  Pulse Aceptar para empezar.</translation>
        </message>
        <message>
            <source>Confirm overwriting the USB drive</source>
            <translation>Confirmar la sobrescritura de la unidad USB</translation>
        </message>
        <message>
            <source>Aborted</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Creating %1</source>
            <translation>Creando %1</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateMedia</name>
        <message>
            <source>Creating bootable media</source>
            <translation>Creando el medio de arranque</translation>
        </message>
        <message>
            <source>Failed to create bootable media</source>
            <translation>No se pudo crear el medio de arranque</translation>
        </message>
        <message>
            <source>Bootable media created successfully</source>
            <translation>El medio de arranque se creó correctamente</translation>
        </message>
        <message>
            <source>Bootable media creation stopped. The USB drive was not changed.</source>
            <translation>Se detuvo la creación del medio de arranque. La unidad USB no se modificó.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten and it cannot start the computer. Create the media again before using it.</source>
            <translation>Se detuvo la creación del medio de arranque mientras se escribía la unidad USB: lo que contenía está sobrescrito en parte y no puede iniciar el equipo. Vuelva a crear el medio antes de usarlo.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped after the boot image was written: the USB drive starts the computer but changes no drive.</source>
            <translation>Se detuvo la creación del medio de arranque después de escribir la imagen de arranque: la unidad USB inicia el equipo, pero no modifica ninguna unidad.</translation>
        </message>
        <message>
            <source>The bootable media were complete before the stop could take effect: starting the computer from the USB drive carries them out.</source>
            <translation>El medio de arranque estaba completo antes de que la detención surtiera efecto: al iniciar el equipo desde la unidad USB se ejecutará.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateBootableSSDPell</name>
        <message>
            <source>Creating %1</source>
            <translation>Creando %1</translation>
        </message>
        <message>
            <source>%1 aborted by user</source>
            <translation>%1 cancelado por el usuario</translation>
        </message>
        <message>
            <source>Failed to create %1</source>
            <translation>No se pudo crear %1</translation>
        </message>
        <message>
            <source>%1 created successfully</source>
            <translation>%1 se creó correctamente</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ShutdownRestartCommon</name>
        <message>
            <source>Complete the update</source>
            <translation>Completar la actualización</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be shut down</source>
            <translation>Para completar esta actualización, este equipo debe apagarse</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be restarted</source>
            <translation>Para completar esta actualización, este equipo debe reiniciarse</translation>
        </message>
        <message>
            <source>Shut down now</source>
            <translation>Apagar ahora</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Reiniciar ahora</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>Update pending</source>
            <translation>Actualización pendiente</translation>
        </message>
        <message>
            <source>To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>Para completar la actualización más tarde, es necesario apagar el sistema por completo; no basta con reiniciarlo.</translation>
        </message>
        <message>
            <source>The current user has insufficient privileges to perform the operation</source>
            <translation>El usuario actual no tiene privilegios suficientes para realizar la operación</translation>
        </message>
        <message>
            <source>
To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>
Para completar la actualización más tarde, es necesario apagar el sistema por completo; no basta con reiniciarlo.</translation>
        </message>
        <message>
            <source>
To complete the update later, a restart is required.</source>
            <translation>
Para completar la actualización más tarde, es necesario reiniciar.</translation>
        </message>
        <message>
            <source>Shut down request failed</source>
            <translation>Error en la solicitud de apagado</translation>
        </message>
        <message>
            <source>Restart request failed</source>
            <translation>Error en la solicitud de reinicio</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InstallPellWindow</name>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Descarga completada</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Install latest %1 version</source>
            <translation>Instalar la última versión de %1</translation>
        </message>
        <message>
            <source>New version of </source>
            <translation>Nueva versión de </translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>Opcional:</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendada:</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Importante:</translation>
        </message>
        <message>
            <source>WARNING: Clicking the 'Install' button will close this instance of %1 during the install process</source>
            <translation>ADVERTENCIA: al hacer clic en el botón «Instalar» se cerrará esta instancia de %1 durante la instalación</translation>
        </message>
        <message>
            <source>%1 update to %2 available</source>
            <translation>%1 actualización a %2 disponible</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Notas de la versión</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePellPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>available</source>
            <translation>disponible</translation>
        </message>
        <message>
            <source>Update Drive Steward</source>
            <translation>Actualizar Drive Steward</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Unable to Check</source>
            <translation>No se puede comprobar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdateTools</name>
        <message>
            <source>Updating Driver</source>
            <translation>Actualizando el controlador</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdate</name>
        <message>
            <source>Updating Driver</source>
            <translation>Actualizando el controlador</translation>
        </message>
        <message>
            <source>Updating firmware on SSD</source>
            <translation>Actualizando el firmware de la SSD</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>La actualización ha fallado</translation>
        </message>
        <message>
            <source>Update programmed successfully</source>
            <translation>Actualización programada correctamente</translation>
        </message>
        <message>
            <source>Update requires that you shut down your system in order to complete</source>
            <translation>Para completar la actualización debe apagar el sistema</translation>
        </message>
        <message>
            <source>
Another update is available after you shut down your system.</source>
            <translation>
Después de apagar el sistema habrá otra actualización disponible.</translation>
        </message>
        <message>
            <source>Update requires reboot in order to complete</source>
            <translation>Para completar la actualización es necesario reiniciar</translation>
        </message>
        <message>
            <source>
Another update is available after reboot.</source>
            <translation>
Después de reiniciar habrá otra actualización disponible.</translation>
        </message>
        <message>
            <source>Update requires device power cycle in order to complete</source>
            <translation>Para completar la actualización hay que apagar y encender el dispositivo</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ContactUs</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Visit the VEDRIX Customer Support website</source>
            <translation>Visitar el sitio web de atención al cliente de VEDRIX</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorCategory</name>
        <message>
            <source>Unknown win32 error</source>
            <translation>Error de Win32 desconocido</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QFileErrorCategoryImpl</name>
        <message>
            <source>No error</source>
            <translation>Sin errores</translation>
        </message>
        <message>
            <source>File read error</source>
            <translation>Error al leer el archivo</translation>
        </message>
        <message>
            <source>File write error</source>
            <translation>Error al escribir el archivo</translation>
        </message>
        <message>
            <source>Fatal file error</source>
            <translation>Error grave de archivo</translation>
        </message>
        <message>
            <source>File Resource error</source>
            <translation>Error de recursos de archivo</translation>
        </message>
        <message>
            <source>File open error</source>
            <translation>Error al abrir el archivo</translation>
        </message>
        <message>
            <source>File abort error</source>
            <translation>Operación de archivo cancelada</translation>
        </message>
        <message>
            <source>File timeout error</source>
            <translation>Tiempo de espera agotado en el archivo</translation>
        </message>
        <message>
            <source>File remove error</source>
            <translation>Error al eliminar el archivo</translation>
        </message>
        <message>
            <source>File rename error</source>
            <translation>Error al cambiar el nombre del archivo</translation>
        </message>
        <message>
            <source>File Position error</source>
            <translation>Error de posición en el archivo</translation>
        </message>
        <message>
            <source>File resize error</source>
            <translation>Error al cambiar el tamaño del archivo</translation>
        </message>
        <message>
            <source>File permissions error</source>
            <translation>Error de permisos del archivo</translation>
        </message>
        <message>
            <source>File copy error</source>
            <translation>Error al copiar el archivo</translation>
        </message>
        <message>
            <source>Unspecified file error</source>
            <translation>Error de archivo no especificado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;The current version of Drive Steward is shown here. If an update is available this will also be displayed here.</source>
            <translation>&lt;h2&gt;Acerca de&lt;/h2&gt;&lt;p&gt;Aquí se muestra la versión actual de Drive Steward. Si hay una actualización disponible, también se indicará aquí.</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Save Support Package</source>
            <translation>Guardar paquete de soporte</translation>
        </message>
        <message>
            <source>Drive Steward version: </source>
            <translation>Versión de Drive Steward: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPopUp</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>nvmehint</source>
            <translation>nvmehint</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 Alphanumeric characters)</source>
            <translation>Introduzca la nueva contraseña (de 8 a 32 caracteres alfanuméricos)</translation>
        </message>
        <message>
            <source>Enter your new password (4-32 Alphanumeric characters)</source>
            <translation>Introduzca la nueva contraseña (de 4 a 32 caracteres alfanuméricos)</translation>
        </message>
        <message>
            <source>          Password Incorrect          </source>
            <translation>          Contraseña incorrecta          </translation>
        </message>
        <message>
            <source>          Device Unlocked            </source>
            <translation>          Dispositivo desbloqueado            </translation>
        </message>
        <message>
            <source>Device Password Protected</source>
            <translation>Dispositivo protegido con contraseña</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;No se pudo establecer la contraseña.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. You should reconfigure your password.</source>
            <translation>Su Portable SSD no está protegido con contraseña. Debería volver a configurar la contraseña.</translation>
        </message>
        <message>
            <source>Your Portable SSD file system is not accessible.
Occasionally data may still be inaccessible following unlock.
If this occurs, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>No se puede acceder al sistema de archivos de su Portable SSD.
En ocasiones los datos siguen sin estar accesibles después del desbloqueo.
Si ocurre, desconecte la unidad del puerto USB y vuelva a conectarla para intentarlo de nuevo.</translation>
        </message>
        <message>
            <source>Password too short</source>
            <translation>Contraseña demasiado corta</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Las contraseñas no coinciden</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Diálogo</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;New Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nueva contraseña&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirm&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirmar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Password Hint&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Indicio de contraseña&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Passwords do not match&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Las contraseñas no coinciden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDDetails</name>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Propiedad</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>SSD Details </source>
            <translation>Detalles de la SSD </translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Formatted capacity</source>
            <translation>Capacidad formateada</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Raw capacity</source>
            <translation>Capacidad bruta</translation>
        </message>
        <message>
            <source>Interface type</source>
            <translation>Tipo de interfaz</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID de configuración</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Versión del firmware</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translation>Nombre del controlador</translation>
        </message>
        <message>
            <source>Driver version</source>
            <translation>Versión del controlador</translation>
        </message>
        <message>
            <source>RAID array names</source>
            <translation>Nombres de matrices RAID</translation>
        </message>
        <message>
            <source>Lifetime remaining</source>
            <translation>Vida útil restante</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatura</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SettingsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Verbose logging</source>
            <translation>Registro detallado</translation>
        </message>
        <message>
            <source>Run Drive Steward in background when GUI closed</source>
            <translation>Ejecutar Drive Steward en segundo plano al cerrar la interfaz</translation>
        </message>
        <message>
            <source>Run automatically at login</source>
            <translation>Ejecutar automáticamente al iniciar sesión</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Supervisión</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>To run at startup, install into Program Files</source>
            <translation>Para ejecutarlo al iniciar, instálelo en Archivos de programa</translation>
        </message>
        <message>
            <source>Restart %1</source>
            <translation>Reiniciar %1</translation>
        </message>
        <message>
            <source>Do you wish to restart using the selected language?&lt;br&gt;&lt;br&gt;Press OK to restart %1</source>
            <translation>¿Desea reiniciar con el idioma seleccionado?&lt;br&gt;&lt;br&gt;Pulse Aceptar para reiniciar %1</translation>
        </message>
        <message>
            <source>Could not change the setting: %1</source>
            <translation>No se pudo cambiar la configuración: %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ActiveAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertas</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message>
            <source>These alerts are currently raised against all SSDs.</source>
            <translation>Estas alertas están activas actualmente en todas las SSD.</translation>
        </message>
        <message>
            <source>These alerts are currently raised against this SSD.</source>
            <translation>Estas alertas están activas actualmente en esta SSD.</translation>
        </message>
        <message>
            <source>No active alerts</source>
            <translation>No hay alertas activas</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Contactar con el servicio de atención al cliente de VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Active alerts</source>
            <translation>Alertas activas</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsHistoryPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against all SSDs.</source>
            <translation>Estas alertas se produjeron anteriormente en todas las SSD.</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against this SSD.</source>
            <translation>Estas alertas se produjeron anteriormente en esta SSD.</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message>
            <source>No previous alerts</source>
            <translation>No hay alertas anteriores</translation>
        </message>
        <message>
            <source>Alert history</source>
            <translation>Historial de alertas</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsSummaryPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Manage Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Loading alerts .....</source>
            <translation>Cargando alertas .....</translation>
        </message>
        <message>
            <source>    Alert Detail   </source>
            <translation>    Detalle de la alerta   </translation>
        </message>
        <message>
            <source>    Action  </source>
            <translation>    Acción  </translation>
        </message>
        <message>
            <source>There are no alerts</source>
            <translation>No hay alertas</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Contactar con el servicio de atención al cliente de VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Crear contraseña</translation>
        </message>
        <message>
            <source>Device has no password protection</source>
            <translation>El dispositivo no tiene protección por contraseña</translation>
        </message>
        <message>
            <source>Device is password protected</source>
            <translation>El dispositivo está protegido por contraseña</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>View Alerts ( </source>
            <translation>Ver alertas ( </translation>
        </message>
        <message>
            <source>Loading Alerts ...</source>
            <translation>Cargando alertas ...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewLockedDrivePane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Desbloquear dispositivo</translation>
        </message>
        <message>
            <source>View locked device</source>
            <translation>Ver dispositivo bloqueado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDSystemTrayIcon</name>
        <message>
            <source>Alert!</source>
            <translation>¡Alerta!</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Actualización disponible</translation>
        </message>
        <message>
            <source>New firmware revision %1 available for %2</source>
            <translation>Nueva revisión de firmware %1 disponible para %2</translation>
        </message>
        <message>
            <source>New driver %1 available for %2</source>
            <translation>Nuevo controlador %1 disponible para %2</translation>
        </message>
        <message>
            <source>Version %1 of %2 available</source>
            <translation>Versión %1 de %2 disponible</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Alerts&lt;/h2&gt;&lt;p&gt;The SMART values of every drive are checked every minute while the window is shown, and every five minutes while the program runs in the notification area. A value that crosses its limit raises an alert against the drive.&lt;/p&gt;&lt;p&gt;Active alerts are listed newest first. Press Dismiss to move an alert to the history; temperature alerts end by themselves when the drive cools.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Alertas&lt;/h2&gt;&lt;p&gt;Los valores SMART de cada unidad se comprueban cada minuto mientras la ventana está visible y cada cinco minutos mientras el programa se ejecuta en el área de notificación. Un valor que supera su límite genera una alerta para la unidad.&lt;/p&gt;&lt;p&gt;Las alertas activas se muestran de la más reciente a la más antigua. Pulse Descartar para pasar una alerta al historial; las alertas de temperatura terminan solas cuando la unidad se enfría.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Firmware Update&lt;/h2&gt;&lt;p&gt;Shows the firmware version installed on the drive and whether the update server offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power cycle.&lt;/p&gt;&lt;p&gt;Choose where the update comes from: &lt;b&gt;Update from Web&lt;/b&gt; (the update server) or &lt;b&gt;Update from File&lt;/b&gt; (a firmware file or package supplied by VEDRIX Customer Support). Click &lt;b&gt;Update&lt;/b&gt; and confirm; do not power off the computer or remove the drive until the update is complete.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Actualización de firmware&lt;/h2&gt;&lt;p&gt;Muestra la versión de firmware instalada en la unidad y si el servidor de actualizaciones ofrece una más reciente. Un punto rojo indica que hay una actualización disponible, uno verde que la unidad está actualizada y uno ámbar que aún no se conoce la respuesta o que una actualización espera un reinicio, un apagado o un ciclo de encendido.&lt;/p&gt;&lt;p&gt;Elija el origen de la actualización: &lt;b&gt;Actualizar desde la web&lt;/b&gt; (el servidor de actualizaciones) o &lt;b&gt;Actualizar desde archivo&lt;/b&gt; (un archivo de firmware o un paquete proporcionado por el servicio de atención al cliente de VEDRIX). Haga clic en &lt;b&gt;Actualizar&lt;/b&gt; y confirme; no apague el equipo ni retire la unidad hasta que termine la actualización.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Update Classification&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: the update brings improvements that most users do not need.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommended&lt;/b&gt;: the update is advised for every user of the drive.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Important&lt;/b&gt;: the update mends a fault that may affect the drive's data or operation; install it as soon as possible.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Clasificación de las actualizaciones&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Opcional&lt;/b&gt;: la actualización aporta mejoras que la mayoría de los usuarios no necesita.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recomendada&lt;/b&gt;: la actualización se aconseja a todos los usuarios de la unidad.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Importante&lt;/b&gt;: la actualización corrige un fallo que puede afectar a los datos o al funcionamiento de la unidad; instálela lo antes posible.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryFirmwareUpdates</name>
        <message>
            <source>Querying firmware updates</source>
            <translation>Consultando actualizaciones de firmware</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>No se puede comprobar</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>la consulta ha fallado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::VantorDownloadQuery</name>
        <message>
            <source>Searching for updates</source>
            <translation>Buscando actualizaciones</translation>
        </message>
        <message>
            <source>Query failed</source>
            <translation>La consulta ha fallado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryToolsUpdates</name>
        <message>
            <source>Querying tools updates</source>
            <translation>Consultando actualizaciones del programa</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>No se puede comprobar</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>la consulta ha fallado</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryAllUpdates</name>
        <message>
            <source>Querying updates for all devices</source>
            <translation>Consultando actualizaciones para todos los dispositivos</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckUpdateFile</name>
        <message>
            <source>Checking file</source>
            <translation>Comprobando el archivo</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemGetUpdateFromLocation</name>
        <message>
            <source>Download from location</source>
            <translation>Descarga desde la ubicación</translation>
        </message>
        <message>
            <source>Retrieved update image from location</source>
            <translation>Imagen de actualización obtenida de la ubicación</translation>
        </message>
        <message>
            <source>Failed to retrieved update image from location</source>
            <translation>No se pudo obtener la imagen de actualización de la ubicación</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ReleaseNotes</name>
        <message>
            <source>Optional</source>
            <translation>Opcional</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendada</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Importante</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePane</name>
        <message>
            <source>Form</source>
            <translation>Formulario</translation>
        </message>
        <message>
            <source>Current Version:</source>
            <translation>Versión actual:</translation>
        </message>
        <message>
            <source>View release notes</source>
            <translation>Ver notas de la versión</translation>
        </message>
        <message>
            <source>Click to view the relevant release notes.</source>
            <translation>Haga clic para ver las notas de la versión correspondientes.</translation>
        </message>
        <message>
            <source>This is a system drive that cannot be updated from within the operating system</source>
            <translation>Esta es una unidad del sistema que no se puede actualizar desde el sistema operativo</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the update on boot</source>
            <translation>Puede crear una unidad USB de arranque que realice la actualización al iniciar</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>Unidad USB</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Actualización de firmware</translation>
        </message>
        <message>
            <source>No update information is available for this drive</source>
            <translation>No hay información de actualización para esta unidad</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Consultando...</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Actualizado</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Shut down required</source>
            <translation>Es necesario apagar</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Es necesario reiniciar</translation>
        </message>
        <message>
            <source>Shut down</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Power cycle device</source>
            <translation>Apague y encienda el dispositivo</translation>
        </message>
        <message>
            <source>Power cycle disk</source>
            <translation>Apague y encienda el disco</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Descargado</translation>
        </message>
        <message>
            <source>Update from Web</source>
            <translation>Actualizar desde la web</translation>
        </message>
        <message>
            <source>Update from File</source>
            <translation>Actualizar desde archivo</translation>
        </message>
        <message>
            <source>Update from Location</source>
            <translation>Actualizar desde ubicación</translation>
        </message>
        <message>
            <source>Network not available</source>
            <translation>Red no disponible</translation>
        </message>
        <message>
            <source>Unable to update from a location as the network connection has failed</source>
            <translation>No se puede actualizar desde una ubicación porque la conexión de red ha fallado</translation>
        </message>
        <message>
            <source>Update from server location</source>
            <translation>Actualizar desde una ubicación del servidor</translation>
        </message>
        <message>
            <source>Enter location specified by VEDRIX Customer Support</source>
            <translation>Introduzca la ubicación indicada por el servicio de atención al cliente de VEDRIX</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and necessary data before updating the Firmware. Do not power off your system until the operation is complete. Are you sure you want to continue?  Press OK to start update.</source>
            <translation>PRECAUCIÓN: Las actualizaciones de firmware pueden provocar la pérdida de TODOS los datos; le recomendamos hacer una copia de seguridad de los datos importantes y necesarios antes de actualizar el firmware. No apague el sistema hasta que termine la operación. ¿Seguro que desea continuar?  Pulse Aceptar para iniciar la actualización.</translation>
        </message>
        <message>
            <source>Destructive Update</source>
            <translation>Actualización destructiva</translation>
        </message>
        <message>
            <source>CAUTION: Upgrade results in loss of ALL data and we recommend you back up important and necessary data before the upgrade. Are you sure you want to continue?</source>
            <translation>PRECAUCIÓN: La actualización provoca la pérdida de TODOS los datos; le recomendamos hacer una copia de seguridad de los datos importantes y necesarios antes de actualizar. ¿Seguro que desea continuar?</translation>
        </message>
        <message>
            <source>Confirm downgrade</source>
            <translation>Confirmar cambio a versión anterior</translation>
        </message>
        <message>
            <source>CAUTION: The Firmware will be downgraded from current version %1 to version %2.</source>
            <translation>PRECAUCIÓN: El firmware se cambiará de la versión actual %1 a la versión anterior %2.</translation>
        </message>
        <message>
            <source> Do you still want to downgrade?</source>
            <translation> ¿Desea cambiar a la versión anterior de todos modos?</translation>
        </message>
        <message>
            <source>Confirm Firmware Update</source>
            <translation>Confirmar actualización de firmware</translation>
        </message>
        <message>
            <source>Caution: A successful firmware update may cause the device to power cycle. &lt;br&gt;&lt;br&gt;If your device is password protected, this may potentially lock the drive, so that a password will be required to unlock the updated drive.</source>
            <translation>Precaución: Una actualización de firmware correcta puede hacer que el dispositivo se apague y se vuelva a encender. &lt;br&gt;&lt;br&gt;Si el dispositivo está protegido con contraseña, la unidad podría bloquearse y necesitar la contraseña para desbloquearla tras la actualización.</translation>
        </message>
        <message>
            <source>Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20.</source>
            <translation>Error: Drive Steward no admite actualizaciones de firmware de SSD NVMe con controladores Intel® RST anteriores a la versión 20.</translation>
        </message>
        <message>
            <source>Unable to process file</source>
            <translation>No se puede procesar el archivo</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Error: </translation>
        </message>
        <message>
            <source>Please select a package supplied by VEDRIX Customer Support</source>
            <translation>Seleccione un paquete proporcionado por el servicio de atención al cliente de VEDRIX</translation>
        </message>
        <message>
            <source>binary files(*.bin);;All files (*);;Package files (*.pkg)</source>
            <translation>Archivos binarios (*.bin);;Todos los archivos (*);;Archivos de paquete (*.pkg)</translation>
        </message>
        <message>
            <source>Firmware Download Complete</source>
            <translation>Descarga de firmware completada</translation>
        </message>
        <message>
            <source>Power cycle device, by removing from USB port and reinserting.</source>
            <translation>Apague y encienda el dispositivo desconectándolo del puerto USB y volviéndolo a conectar.</translation>
        </message>
        <message>
            <source>A restart is required for the update to complete.</source>
            <translation>Es necesario reiniciar para completar la actualización.</translation>
        </message>
        <message>
            <source>Firmware Download complete</source>
            <translation>Descarga de firmware completada</translation>
        </message>
        <message>
            <source>The attempt to get update from location failed</source>
            <translation>No se pudo obtener la actualización de la ubicación</translation>
        </message>
        <message>
            <source>Refresh the list of USB drives</source>
            <translation>Actualizar la lista de unidades USB</translation>
        </message>
        <message>
            <source>Update source</source>
            <translation>Origen de la actualización</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SedutilFailureText</name>
        <message>
            <source>The drive did not accept the password.</source>
            <translation>La unidad no ha aceptado la contraseña.</translation>
        </message>
        <message>
            <source>The drive is busy with another security session. Try again in a moment.</source>
            <translation>La unidad está ocupada con otra sesión de seguridad. Vuelva a intentarlo en un momento.</translation>
        </message>
        <message>
            <source>The drive's security functions failed. Power cycle the drive and try again.</source>
            <translation>Las funciones de seguridad de la unidad han fallado. Apague y encienda la unidad y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>The drive's security functions are disabled.</source>
            <translation>Las funciones de seguridad de la unidad están desactivadas.</translation>
        </message>
        <message>
            <source>The drive's security functions are frozen. Power cycle the drive and try again.</source>
            <translation>Las funciones de seguridad de la unidad están congeladas. Apague y encienda la unidad y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>The drive has no free security session. Power cycle the drive and try again.</source>
            <translation>La unidad no tiene ninguna sesión de seguridad libre. Apague y encienda la unidad y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>The drive refused a value of the command.</source>
            <translation>La unidad ha rechazado un valor del comando.</translation>
        </message>
        <message>
            <source>The drive could not complete the change. Power cycle the drive and try again.</source>
            <translation>La unidad no ha podido completar el cambio. Apague y encienda la unidad y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>Too many wrong passwords. Power cycle the drive to try again.</source>
            <translation>Demasiadas contraseñas incorrectas. Apague y encienda la unidad para volver a intentarlo.</translation>
        </message>
        <message>
            <source>The drive refused the command.</source>
            <translation>La unidad ha rechazado el comando.</translation>
        </message>
        <message>
            <source>Drive's answer (%1, status %2): %3</source>
            <translation>Respuesta de la unidad (%1, estado %2): %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AtaFailureText</name>
        <message>
            <source>interface CRC error: check the drive's cable and connection</source>
            <translation>error CRC de la interfaz: compruebe el cable y la conexión de la unidad</translation>
        </message>
        <message>
            <source>data the drive cannot read</source>
            <translation>datos que la unidad no puede leer</translation>
        </message>
        <message>
            <source>address not found</source>
            <translation>dirección no encontrada</translation>
        </message>
        <message>
            <source>the drive refused the command</source>
            <translation>la unidad ha rechazado el comando</translation>
        </message>
        <message>
            <source>the drive reported an error</source>
            <translation>la unidad ha informado de un error</translation>
        </message>
        <message>
            <source>ATA error %1 on command %2: %3</source>
            <translation>Error ATA %1 en el comando %2: %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockInterruptedErase</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Desbloqueando la SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password the interrupted erase had set. Run the secure erase again to finish it</source>
            <translation>La unidad no aceptó la contraseña que había establecido el borrado interrumpido. Vuelva a ejecutar el borrado seguro para terminarlo</translation>
        </message>
        <message>
            <source>Drive unlocked</source>
            <translation>Unidad desbloqueada</translation>
        </message>
        <message>
            <source>The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of the drive's data may be erased.</source>
            <translation>La unidad está desbloqueada y ya no tiene la contraseña que había establecido el borrado. El borrado no terminó: parte de los datos de la unidad puede estar borrada.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckErasePassword</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Desbloqueando la SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it keeps its own password.</source>
            <translation>La unidad no aceptó la contraseña que establece un borrado seguro: no se interrumpió ningún borrado y conserva su propia contraseña.</translation>
        </message>
    </context>
    <context>
        <name>qel::zazorucore</name>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>I/O control request failed</source>
            <translation>Error en la solicitud de control de E/S</translation>
        </message>
        <message>
            <source>SCSI command/transport failed</source>
            <translation>Error en el comando o el transporte SCSI</translation>
        </message>
        <message>
            <source>Device is not supported</source>
            <translation>Dispositivo no compatible</translation>
        </message>
        <message>
            <source>Operation not supported by device</source>
            <translation>El dispositivo no admite esta operación</translation>
        </message>
        <message>
            <source>Device is not supported. Tool update required</source>
            <translation>Dispositivo no compatible. Es necesario actualizar la herramienta</translation>
        </message>
        <message>
            <source>Firmware Invalid</source>
            <translation>Firmware no válido</translation>
        </message>
        <message>
            <source>Drive firmware too old</source>
            <translation>El firmware de la unidad es demasiado antiguo</translation>
        </message>
        <message>
            <source>Could not connect to drive</source>
            <translation>No se pudo conectar con la unidad</translation>
        </message>
        <message>
            <source>Drive is locked</source>
            <translation>La unidad está bloqueada</translation>
        </message>
        <message>
            <source>Drive is frozen</source>
            <translation>La unidad está congelada</translation>
        </message>
        <message>
            <source>Drive does not support security feature set</source>
            <translation>La unidad no admite el conjunto de funciones de seguridad</translation>
        </message>
        <message>
            <source>Diag relock error</source>
            <translation>Error al volver a bloquear tras el diagnóstico</translation>
        </message>
        <message>
            <source>SCT parse error</source>
            <translation>Error al analizar los datos SCT</translation>
        </message>
        <message>
            <source>ATA command rejected by driver or operating system</source>
            <translation>El controlador o el sistema operativo rechazó el comando ATA</translation>
        </message>
        <message>
            <source>ATA error</source>
            <translation>Error de ATA</translation>
        </message>
        <message>
            <source>Diagnostic test failed</source>
            <translation>Error en la prueba de diagnóstico</translation>
        </message>
        <message>
            <source>Invalid device specified</source>
            <translation>Se ha indicado un dispositivo no válido</translation>
        </message>
        <message>
            <source>Failed to query path for device</source>
            <translation>No se pudo consultar la ruta del dispositivo</translation>
        </message>
        <message>
            <source>Unspecified operation failed</source>
            <translation>Error en una operación no especificada</translation>
        </message>
        <message>
            <source>Device search failed</source>
            <translation>Error en la búsqueda de dispositivos</translation>
        </message>
        <message>
            <source>Unrecognised argument</source>
            <translation>Argumento no reconocido</translation>
        </message>
        <message>
            <source>drive attribute not available</source>
            <translation>Atributo de la unidad no disponible</translation>
        </message>
        <message>
            <source>too much data for operation</source>
            <translation>Demasiados datos para la operación</translation>
        </message>
        <message>
            <source>invalid data size for operation</source>
            <translation>Tamaño de datos no válido para la operación</translation>
        </message>
        <message>
            <source>filesystem not supported</source>
            <translation>Sistema de archivos no compatible</translation>
        </message>
        <message>
            <source>Invalid LBA Format</source>
            <translation>Formato LBA no válido</translation>
        </message>
        <message>
            <source>Unrecognised namespace ID</source>
            <translation>ID de espacio de nombres no reconocido</translation>
        </message>
        <message>
            <source>Command rejected by device</source>
            <translation>El dispositivo rechazó el comando</translation>
        </message>
        <message>
            <source>Device is not using a supported driver</source>
            <translation>El dispositivo no usa un controlador compatible</translation>
        </message>
        <message>
            <source>TRIM disabled by Operating system</source>
            <translation>TRIM desactivado por el sistema operativo</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Error en la operación del registro</translation>
        </message>
        <message>
            <source>SMART is disabled on device</source>
            <translation>SMART está desactivado en el dispositivo</translation>
        </message>
        <message>
            <source>Unsupported operation when part of RAID set</source>
            <translation>Operación no compatible cuando forma parte de un conjunto RAID</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>El sistema operativo no admite esta operación</translation>
        </message>
        <message>
            <source>No filesystems mounted on device</source>
            <translation>No hay sistemas de archivos montados en el dispositivo</translation>
        </message>
        <message>
            <source>Invalid function</source>
            <translation>Función no válida</translation>
        </message>
        <message>
            <source>Namespace not visible</source>
            <translation>Espacio de nombres no visible</translation>
        </message>
        <message>
            <source>Namespace is detached</source>
            <translation>El espacio de nombres está desconectado</translation>
        </message>
        <message>
            <source>Invalid authentication key</source>
            <translation>Clave de autenticación no válida</translation>
        </message>
        <message>
            <source>Invalid authentication state</source>
            <translation>Estado de autenticación no válido</translation>
        </message>
        <message>
            <source>Namespace is already attached</source>
            <translation>El espacio de nombres ya está conectado</translation>
        </message>
        <message>
            <source>Insufficient privileges for operation</source>
            <translation>Privilegios insuficientes para la operación</translation>
        </message>
        <message>
            <source>Operation not supported: drive in use</source>
            <translation>Operación no compatible: la unidad está en uso</translation>
        </message>
        <message>
            <source>No data available</source>
            <translation>No hay datos disponibles</translation>
        </message>
        <message>
            <source>unable to prettify Firmware revision</source>
            <translation>No se pudo dar formato a la revisión del firmware</translation>
        </message>
        <message>
            <source>Drive has exceeded password retries. A power cycle is required to reset count.</source>
            <translation>La unidad ha superado el número de intentos de contraseña. Apáguela y vuelva a encenderla para restablecer el contador.</translation>
        </message>
        <message>
            <source>Successful completion</source>
            <translation>Completado correctamente</translation>
        </message>
        <message>
            <source>Invalid command opcode</source>
            <translation>Código de operación de comando no válido</translation>
        </message>
        <message>
            <source>Invalid field in command</source>
            <translation>Campo no válido en el comando</translation>
        </message>
        <message>
            <source>Command ID conflict</source>
            <translation>Conflicto de ID de comando</translation>
        </message>
        <message>
            <source>Data transfer error</source>
            <translation>Error de transferencia de datos</translation>
        </message>
        <message>
            <source>Commands aborted due to power loss notification</source>
            <translation>Comandos cancelados por un aviso de pérdida de alimentación</translation>
        </message>
        <message>
            <source>Internal device error</source>
            <translation>Error interno del dispositivo</translation>
        </message>
        <message>
            <source>Command abort requested</source>
            <translation>Se solicitó cancelar el comando</translation>
        </message>
        <message>
            <source>Command aborted due to submission queue deletion</source>
            <translation>Comando cancelado por la eliminación de la cola de envío</translation>
        </message>
        <message>
            <source>Command aborted due to failed fused command</source>
            <translation>Comando cancelado por el error de un comando fusionado</translation>
        </message>
        <message>
            <source>Command aborted due to missing fused command</source>
            <translation>Comando cancelado por falta de un comando fusionado</translation>
        </message>
        <message>
            <source>Invalid namespace or format</source>
            <translation>Espacio de nombres o formato no válido</translation>
        </message>
        <message>
            <source>Command sequence error</source>
            <translation>Error de secuencia de comandos</translation>
        </message>
        <message>
            <source>Invalid SGL segment descriptor</source>
            <translation>Descriptor de segmento SGL no válido</translation>
        </message>
        <message>
            <source>Invalid number of SGL descriptors</source>
            <translation>Número de descriptores SGL no válido</translation>
        </message>
        <message>
            <source>Data SGL length invalid</source>
            <translation>Longitud de la SGL de datos no válida</translation>
        </message>
        <message>
            <source>Metadata SGL length invalid</source>
            <translation>Longitud de la SGL de metadatos no válida</translation>
        </message>
        <message>
            <source>SGL descriptor type invalid</source>
            <translation>Tipo de descriptor SGL no válido</translation>
        </message>
        <message>
            <source>Invalid use of controller memory buffer</source>
            <translation>Uso no válido del búfer de memoria del controlador</translation>
        </message>
        <message>
            <source>PRP offset invalid</source>
            <translation>Desplazamiento PRP no válido</translation>
        </message>
        <message>
            <source>Atomic write unit exceeded</source>
            <translation>Se superó la unidad de escritura atómica</translation>
        </message>
        <message>
            <source>LBA out of range</source>
            <translation>LBA fuera de rango</translation>
        </message>
        <message>
            <source>Capacity exceeded</source>
            <translation>Capacidad superada</translation>
        </message>
        <message>
            <source>Namespace not ready</source>
            <translation>Espacio de nombres no preparado</translation>
        </message>
        <message>
            <source>Reservation conflict</source>
            <translation>Conflicto de reserva</translation>
        </message>
        <message>
            <source>Format in progress</source>
            <translation>Formato en curso</translation>
        </message>
        <message>
            <source>Completion queue invalid</source>
            <translation>Cola de finalización no válida</translation>
        </message>
        <message>
            <source>Invalid queue identifier</source>
            <translation>Identificador de cola no válido</translation>
        </message>
        <message>
            <source>Maximum queue size exceeded</source>
            <translation>Se superó el tamaño máximo de cola</translation>
        </message>
        <message>
            <source>Abort command limit exceeded</source>
            <translation>Se superó el límite de comandos de cancelación</translation>
        </message>
        <message>
            <source>Requested comamnd to abort not found</source>
            <translation>No se encontró el comando que se pidió cancelar</translation>
        </message>
        <message>
            <source>Asynchronous event request limit exceeded</source>
            <translation>Se superó el límite de solicitudes de eventos asíncronos</translation>
        </message>
        <message>
            <source>Invalid firmware slot</source>
            <translation>Ranura de firmware no válida</translation>
        </message>
        <message>
            <source>Invalid firmware image</source>
            <translation>Imagen de firmware no válida</translation>
        </message>
        <message>
            <source>Invalid interrupt vector</source>
            <translation>Vector de interrupción no válido</translation>
        </message>
        <message>
            <source>Invalid log page</source>
            <translation>Página de registro no válida</translation>
        </message>
        <message>
            <source>Invalid format</source>
            <translation>Formato no válido</translation>
        </message>
        <message>
            <source>Firmware requires conventional reset</source>
            <translation>El firmware requiere un restablecimiento convencional</translation>
        </message>
        <message>
            <source>Invalid queue deletion</source>
            <translation>Eliminación de cola no válida</translation>
        </message>
        <message>
            <source>Feature ID not saveable</source>
            <translation>El ID de característica no se puede guardar</translation>
        </message>
        <message>
            <source>Feature not changeable</source>
            <translation>La característica no se puede cambiar</translation>
        </message>
        <message>
            <source>Feature not namespace-specific</source>
            <translation>La característica no es específica del espacio de nombres</translation>
        </message>
        <message>
            <source>Firmware requires subsystem reset</source>
            <translation>El firmware requiere restablecer el subsistema</translation>
        </message>
        <message>
            <source>Firmware requires reset</source>
            <translation>El firmware requiere un restablecimiento</translation>
        </message>
        <message>
            <source>Firmware requires maximum time violation</source>
            <translation>La activación del firmware superaría el tiempo máximo</translation>
        </message>
        <message>
            <source>Firmware activation prohibited</source>
            <translation>Activación del firmware prohibida</translation>
        </message>
        <message>
            <source>Overlapping range</source>
            <translation>Rango superpuesto</translation>
        </message>
        <message>
            <source>Namespace insufficient capacity</source>
            <translation>Capacidad insuficiente para el espacio de nombres</translation>
        </message>
        <message>
            <source>Namespace identifier unavailable</source>
            <translation>Identificador de espacio de nombres no disponible</translation>
        </message>
        <message>
            <source>Namespace already attached</source>
            <translation>Espacio de nombres ya conectado</translation>
        </message>
        <message>
            <source>Namespace is private</source>
            <translation>El espacio de nombres es privado</translation>
        </message>
        <message>
            <source>Namespace not attached</source>
            <translation>Espacio de nombres no conectado</translation>
        </message>
        <message>
            <source>Thin provisioning not supported</source>
            <translation>No se admite el aprovisionamiento fino</translation>
        </message>
        <message>
            <source>Controller list invalid</source>
            <translation>Lista de controladores no válida</translation>
        </message>
        <message>
            <source>Conflicting attributes</source>
            <translation>Atributos en conflicto</translation>
        </message>
        <message>
            <source>Write fault</source>
            <translation>Error de escritura</translation>
        </message>
        <message>
            <source>Unrecovered read error</source>
            <translation>Error de lectura no recuperado</translation>
        </message>
        <message>
            <source>End-to-end guard check error</source>
            <translation>Error de extremo a extremo en la comprobación de protección</translation>
        </message>
        <message>
            <source>End-to-end application tag check error</source>
            <translation>Error de extremo a extremo en la comprobación de la etiqueta de aplicación</translation>
        </message>
        <message>
            <source>End-to-end reference tag check error</source>
            <translation>Error de extremo a extremo en la comprobación de la etiqueta de referencia</translation>
        </message>
        <message>
            <source>Compare failure</source>
            <translation>Error de comparación</translation>
        </message>
        <message>
            <source>Access denied</source>
            <translation>Acceso denegado</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (generic)</source>
            <translation>Código de estado NVMe desconocido (genérico)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (command-specific)</source>
            <translation>Código de estado NVMe desconocido (específico del comando)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (media)</source>
            <translation>Código de estado NVMe desconocido (medio)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (vendor-specific)</source>
            <translation>Código de estado NVMe desconocido (específico del fabricante)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code type</source>
            <translation>Tipo de código de estado NVMe desconocido</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemTestHackery</name>
        <message>
            <source>Job done</source>
            <translation>Trabajo terminado</translation>
        </message>
    </context>
</TS>
