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
</TS>
