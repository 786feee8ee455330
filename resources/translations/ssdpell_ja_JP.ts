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
        <name>qel::trestan::AlertStringMapper</name>
        <message>
            <source>Temperature</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Reliability</source>
            <translation>信頼性</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>健全性</translation>
        </message>
        <message>
            <source>Changed</source>
            <translation>変化</translation>
        </message>
        <message>
            <source>Cooled</source>
            <translation>冷却済み</translation>
        </message>
        <message>
            <source>Dismissed</source>
            <translation>解除済み</translation>
        </message>
        <message>
            <source>Drive temperature is high</source>
            <translation>ドライブの温度が高くなっています</translation>
        </message>
        <message>
            <source>Drive temperature is high for %1</source>
            <translation>%1 のドライブ温度が高くなっています</translation>
        </message>
        <message>
            <source>Drive temperature is critical</source>
            <translation>ドライブの温度が危険な状態です</translation>
        </message>
        <message>
            <source>Drive temperature is critical for %1</source>
            <translation>%1 のドライブ温度が危険な状態です</translation>
        </message>
        <message>
            <source>High bus error rate</source>
            <translation>バスエラー率が高くなっています</translation>
        </message>
        <message>
            <source>High bus error rate for %1</source>
            <translation>%1 のバスエラー率が高くなっています</translation>
        </message>
        <message>
            <source>High unsafe power loss rate</source>
            <translation>不正な電源断の発生率が高くなっています</translation>
        </message>
        <message>
            <source>High unsafe power loss rate for %1</source>
            <translation>%1 の不正な電源断の発生率が高くなっています</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed</source>
            <translation>ドライブの電源断保護機能に障害が発生しました</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed for %1</source>
            <translation>%1 の電源断保護機能に障害が発生しました</translation>
        </message>
        <message>
            <source>Drive out of warranty</source>
            <translation>ドライブの保証期間が終了しています</translation>
        </message>
        <message>
            <source>Drive out of warranty for %1</source>
            <translation>%1 の保証期間が終了しています</translation>
        </message>
        <message>
            <source>Drive approaching end of life</source>
            <translation>ドライブの寿命が近づいています</translation>
        </message>
        <message>
            <source>Drive approaching end of life for %1</source>
            <translation>%1 の寿命が近づいています</translation>
        </message>
        <message>
            <source>Drive at end of life</source>
            <translation>ドライブが寿命に達しました</translation>
        </message>
        <message>
            <source>Drive at end of life for %1</source>
            <translation>%1 が寿命に達しました</translation>
        </message>
        <message>
            <source>Available spare blocks is critical</source>
            <translation>使用可能な予備ブロックが危険な水準です</translation>
        </message>
        <message>
            <source>Available spare blocks is critical for %1</source>
            <translation>%1 の使用可能な予備ブロックが危険な水準です</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded</source>
            <translation>ドライブの信頼性が低下しています</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded for %1</source>
            <translation>%1 の信頼性が低下しています</translation>
        </message>
        <message>
            <source>Drive is read only</source>
            <translation>ドライブは読み取り専用です</translation>
        </message>
        <message>
            <source>Drive is read only for %1</source>
            <translation>%1 は読み取り専用です</translation>
        </message>
    </context>
</TS>
