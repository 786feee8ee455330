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
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Muestra los atributos de autosupervisión, análisis e informe (SMART, Self-Monitoring, Analysis and Reporting Technology). Le ayudan a decidir si una SSD tiene algún problema. &lt;p&gt;Los tipos de atributos SMART son:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;resistencia: elementos que indican o afectan a la vida útil de la SSD &lt;/li&gt;&lt;li&gt;funcionamiento: el funcionamiento general de la SSD mientras se usa &lt;/li&gt;&lt;li&gt;información: el entorno en el que se usa la SSD&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Seleccione una opción: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal: los identificadores y todos los valores se muestran en forma decimal&lt;/li&gt;&lt;li&gt;Hexadecimal: los identificadores y todos los valores se muestran en forma hexadecimal&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Para ver el valor o el estado actual de un atributo, pase el ratón por su fila. Para ver la descripción de un atributo, haga clic en su fila. &lt;p&gt;</translation>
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
</TS>
