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
        <message>
            <source>Download cancelled</source>
            <translation>ダウンロードがキャンセルされました</translation>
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
</TS>
