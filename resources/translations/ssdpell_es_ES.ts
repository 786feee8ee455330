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
</TS>
