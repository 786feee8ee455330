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
        <message>
            <source>The drive refused the initial setup. It was not tried again, so that the drive's owner password cannot be locked out.</source>
            <translation>La unidad rechazó la configuración inicial. No se volvió a intentar, para que la contraseña de propietario de la unidad no pueda quedar bloqueada.</translation>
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
            <translation>Borrado del SSD completado correctamente</translation>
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
        <message>
            <source>(exit code 0x%1)</source>
            <translation>(código de salida 0x%1)</translation>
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
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide &quot;real world&quot; figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Prueba de rendimiento&lt;/h2&gt;Permite ejecutar un conjunto básico de pruebas para evaluar el rendimiento de la unidad en su sistema. Ofrecen cifras «reales» que incluyen la sobrecarga del sistema de archivos, del controlador del dispositivo y del sistema operativo, y no representan la velocidad bruta de la propia unidad. &lt;p&gt;Para obtener resultados fiables, asegúrese de que no haya otras aplicaciones activas en su sistema mientras se ejecuta la prueba. La unidad debe tener un sistema de archivos para ejecutar la prueba.&lt;p&gt;Haga clic en &lt;b&gt;Iniciar&lt;/b&gt; para ejecutar la prueba. Mientras se ejecuta, puede hacer clic en &lt;b&gt;Detener&lt;/b&gt; para cancelarla.&lt;p&gt; Al principio se muestran las últimas cifras registradas, que también se incluyen en cualquier paquete de soporte que guarde.</translation>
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
</TS>
