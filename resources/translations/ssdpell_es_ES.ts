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
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Sobreaprovisionamiento &lt;/h2&gt;&lt;p&gt;Para mejorar la vida útil y el rendimiento de su SSD, puede reservar espacio adicional en la partición más grande de su SSD, hasta la cantidad que permita su sistema operativo. &lt;p&gt;Esta función solo se admite en Windows para particiones con el sistema de archivos NTFS. &lt;p&gt;La partición más grande se selecciona automáticamente. Se muestra el espacio usado y libre, junto con el espacio ya asignado al sobreaprovisionamiento. &lt;p&gt;Use el control deslizante para fijar la cantidad de espacio que desea reservar para sobreaprovisionamiento adicional, o introduzca la cantidad en GiB, y haga clic en &lt;b&gt;Aplicar&lt;/b&gt;. El proceso puede tardar varios minutos; se mostrará un mensaje cuando termine. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Definición de capacidad: VEDRIX define un megabyte (MB) como 1.000.000 bytes, &lt;br&gt;un gigabyte (GB) como 1.000.000.000 bytes y &lt;br&gt;un terabyte (TB) como 1.000.000.000.000 bytes.  &lt;p&gt;Sin embargo, el sistema operativo de un ordenador indica la capacidad de almacenamiento en potencias de 2, con 1 GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1.073.741.824 bytes, y por ello muestra menos capacidad. &lt;br&gt;Un kibibyte (KiB) equivale a 2&lt;sup&gt;10&lt;/sup&gt;, o 1.024 bytes, &lt;br&gt;un mebibyte (MiB) a 2&lt;sup&gt;20&lt;/sup&gt;, o 1.048.576 bytes, &lt;br&gt;un gibibyte (GiB) a 2&lt;sup&gt;30&lt;/sup&gt;, o 1.073.741.824 bytes y &lt;br&gt;un tebibyte (TiB) a 2&lt;sup&gt;40&lt;/sup&gt;, o 1.099.511.627.776 bytes.&lt;p&gt;</translation>
        </message>
    </context>
</TS>
