<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>qel::trestan</name>
        <message>
            <source>Drive Steward is already running elsewhere, switching</source>
            <translation>Drive Steward は既に別の場所で実行されています。切り替えます</translation>
        </message>
        <message>
            <source>Application already running</source>
            <translation>アプリケーションは既に実行中です</translation>
        </message>
        <message>
            <source>Unable to run %1 as there is already a copy running on this system</source>
            <translation>このシステムでは既にコピーが実行されているため、%1 を実行できません</translation>
        </message>
        <message>
            <source>Bootable %1</source>
            <translation>起動可能な %1</translation>
        </message>
        <message>
            <source>Further help available online</source>
            <translation>詳しいヘルプはオンラインで利用できます</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QELMessageBox</name>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HeaderWithHelp</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>テキストラベル</translation>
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
            <translation>値を取得できません</translation>
        </message>
    </context>
    <context>
        <name>qel::libnet</name>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Could not resolve proxy server</source>
            <translation>プロキシサーバーを解決できませんでした</translation>
        </message>
        <message>
            <source>Network connection error</source>
            <translation>ネットワーク接続エラー</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>接続がタイムアウトしました</translation>
        </message>
        <message>
            <source>Invalid server response</source>
            <translation>サーバーの応答が無効です</translation>
        </message>
        <message>
            <source>Access Denied</source>
            <translation>アクセスが拒否されました</translation>
        </message>
        <message>
            <source>No additional updates available</source>
            <translation>追加の更新はありません</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetRunAtStartup</name>
        <message>
            <source>Setting run at startup</source>
            <translation>スタートアップ時の自動実行を設定しています</translation>
        </message>
        <message>
            <source>Clearing run at startup function</source>
            <translation>スタートアップ時の自動実行を解除しています</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>NOT OK</source>
            <translation>失敗</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryRunAtStartup</name>
        <message>
            <source>Detecting existing run at startup setting</source>
            <translation>既存のスタートアップ設定を確認しています</translation>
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
            <translation>属性</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>現在値</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>最低値</translation>
        </message>
        <message>
            <source>Threshold</source>
            <translation>しきい値</translation>
        </message>
        <message>
            <source>Raw</source>
            <translation>生データ</translation>
        </message>
        <message>
            <source>Current normalized value</source>
            <translation>現在の正規化値</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>SMART</source>
            <translation>SMART</translation>
        </message>
        <message>
            <source>Decimal</source>
            <translation>10 進数</translation>
        </message>
        <message>
            <source>Hexadecimal</source>
            <translation>16 進数</translation>
        </message>
        <message>
            <source>Key:</source>
            <translation>凡例:</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>耐久性</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>機能</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>Click on an attribute for more information</source>
            <translation>属性をクリックすると詳しい情報が表示されます</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;SMART (Self-Monitoring, Analysis and Reporting Technology) の属性を表示します。SSD に問題があるかどうかを判断する手がかりになります。 &lt;p&gt;SMART 属性の種類:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;耐久性 - SSD の寿命を示す、または寿命に影響する項目 &lt;/li&gt;&lt;li&gt;機能 - 使用中の SSD の全般的な動作 &lt;/li&gt;&lt;li&gt;情報 - SSD が使用されている環境&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;表示方法を選択します: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;10 進数 - 識別子とすべての値を 10 進数で表示します&lt;/li&gt;&lt;li&gt;16 進数 - 識別子とすべての値を 16 進数で表示します&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;属性の現在の値や状態を見るには、その行にマウスを合わせます。属性の説明を表示するには、その行をクリックします。 &lt;p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InterfaceDetails</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>テキストラベル</translation>
        </message>
        <message>
            <source>Your SSD is connected to a %1 port</source>
            <translation>SSD は %1 ポートに接続されています</translation>
        </message>
        <message>
            <source>AHCI mode: On</source>
            <translation>AHCI モード: オン</translation>
        </message>
        <message>
            <source>AHCI mode is set correctly</source>
            <translation>AHCI モードは正しく設定されています</translation>
        </message>
        <message>
            <source>AHCI mode: Off</source>
            <translation>AHCI モード: オフ</translation>
        </message>
        <message>
            <source>Enable AHCI mode in your computer's BIOS to allow optimal operation and management</source>
            <translation>最適な動作と管理のため、コンピューターの BIOS で AHCI モードを有効にしてください</translation>
        </message>
        <message>
            <source>Failed to query %1 interface speed</source>
            <translation>%1 インターフェイスの速度を取得できませんでした</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a %1 port</source>
            <translation>SSD を %1 ポートに接続すると性能が向上します</translation>
        </message>
        <message>
            <source>Failed to detect USB interface speed.</source>
            <translation>USB インターフェイスの速度を検出できませんでした。</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen1 port</source>
            <translation>SSD は USB 3.2 Gen1 ポートに接続されています</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen1 port</source>
            <translation>SSD を USB 3.2 Gen1 ポートに接続すると性能が向上します</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2 port</source>
            <translation>SSD は USB 3.2 Gen2 ポートに接続されています</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2 port</source>
            <translation>SSD を USB 3.2 Gen2 ポートに接続すると性能が向上します</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2x2 port</source>
            <translation>SSD は USB 3.2 Gen2x2 ポートに接続されています</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2x2 port</source>
            <translation>SSD を USB 3.2 Gen2x2 ポートに接続すると性能が向上します</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen3x2 port</source>
            <translation>SSD は USB4 Gen3x2 ポートに接続されています</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen3x2 port</source>
            <translation>SSD を USB4 Gen3x2 ポートに接続すると性能が向上します</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen4x2 port</source>
            <translation>SSD は USB4 Gen4x2 ポートに接続されています</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen4x2 port</source>
            <translation>SSD を USB4 Gen4x2 ポートに接続すると性能が向上します</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::CapacityItemPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>全体</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source> free of </source>
            <translation> 空き / 容量 </translation>
        </message>
        <message>
            <source> unallocated</source>
            <translation> 未割り当て</translation>
        </message>
        <message>
            <source>
</source>
            <translation>
</translation>
        </message>
    </context>
</TS>
