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
        <name>qel::trestan::WorkItemSecureErase</name>
        <message>
            <source>Erasing SSD</source>
            <translation>SSDを消去しています</translation>
        </message>
        <message>
            <source>Erase SSD completed successfully</source>
            <translation>SSDの消去が正常に完了しました</translation>
        </message>
        <message>
            <source>Failed to lock volume, please close open files and retry.</source>
            <translation>ボリュームをロックできませんでした。開いているファイルを閉じてから再試行してください。</translation>
        </message>
        <message>
            <source>Failed to dismount volume. System disk or disk containing page file not supported.</source>
            <translation>ボリュームのマウントを解除できませんでした。システムディスクまたはページファイルを含むディスクはサポートされていません。</translation>
        </message>
        <message>
            <source>Failed to set disk offline as disk removed during process.</source>
            <translation>処理中にディスクが取り外されたため、ディスクをオフラインにできませんでした。</translation>
        </message>
        <message>
            <source>Erase SSD failed</source>
            <translation>SSDの消去に失敗しました</translation>
        </message>
        <message>
            <source>This drive holds the operating system or its page file and cannot be erased.</source>
            <translation>このドライブにはオペレーティングシステムまたはそのページファイルがあるため、消去できません。</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. Please use %1 to perform the secure erase</source>
            <translation>お使いのシステム構成では、このドライブで直接セキュア消去を実行できません。セキュア消去を実行するには %1 を使用してください</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSuspendResumeErase</name>
        <message>
            <source>Suspend resume script failed </source>
            <translation>サスペンド/レジュームスクリプトが失敗しました </translation>
        </message>
        <message>
            <source>(exit code 0x%1)</source>
            <translation>(終了コード 0x%1)</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>ドライブは、消去時に設定されたパスワードでロックされています。セキュア消去をもう一度実行して完了させ、パスワードを削除してください。</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>消去時に設定されたパスワードがドライブに残っており、次回の起動時にロックされます。セキュア消去をもう一度実行して完了させ、パスワードを削除してください。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemFormatNVM</name>
        <message>
            <source>Formatting</source>
            <translation>フォーマットしています</translation>
        </message>
        <message>
            <source>Format completed successfully</source>
            <translation>フォーマットが正常に完了しました</translation>
        </message>
        <message>
            <source>Format failed</source>
            <translation>フォーマットに失敗しました</translation>
        </message>
        <message>
            <source>This namespace holds the operating system or its page file and cannot be formatted.</source>
            <translation>この名前空間にはオペレーティングシステムまたはそのページファイルがあるため、フォーマットできません。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemOverwrite</name>
        <message>
            <source>Overwriting...</source>
            <translation>上書きしています...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateNamespace</name>
        <message>
            <source>Creating namespace</source>
            <translation>名前空間を作成しています</translation>
        </message>
        <message>
            <source>Create failed</source>
            <translation>作成に失敗しました</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks</source>
            <translation>%2 ブロックの名前空間 %1 を作成しました</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks, but attaching it failed</source>
            <translation>%2 ブロックの名前空間 %1 を作成しましたが、接続に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDeleteNamespace</name>
        <message>
            <source>Deleting namespace</source>
            <translation>名前空間を削除しています</translation>
        </message>
        <message>
            <source>Deleted OK</source>
            <translation>削除しました</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>削除に失敗しました</translation>
        </message>
        <message>
            <source>Delete failed, possibly because of a private namespace on the other port</source>
            <translation>削除に失敗しました。もう一方のポートのプライベート名前空間が原因の可能性があります</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemAttachNamespace</name>
        <message>
            <source>Attaching namespace</source>
            <translation>名前空間を接続しています</translation>
        </message>
        <message>
            <source>Attached OK</source>
            <translation>接続しました</translation>
        </message>
        <message>
            <source>Attach failed</source>
            <translation>接続に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDetachNamespace</name>
        <message>
            <source>Detaching namespace</source>
            <translation>名前空間を切断しています</translation>
        </message>
        <message>
            <source>Detached OK</source>
            <translation>切断しました</translation>
        </message>
        <message>
            <source>Detach failed</source>
            <translation>切断に失敗しました</translation>
        </message>
    </context>
</TS>
