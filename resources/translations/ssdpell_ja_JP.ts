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
    <context>
        <name>qel::trestan::WorkItemSetNVMePassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>初期セットアップを開始しています。
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>ユーザーパスワードの設定が完了しました。
ロック範囲を設定しています。</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>ロックを有効にしています。

パスワード保護のセットアップが完了しました。</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>初期セットアップが完了しました。
ユーザーパスワードを設定しています。</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>ロック範囲を設定しました。
ロックを有効にしています。</translation>
        </message>
        <message>
            <source>The drive refused the initial setup. It was not tried again, so that the drive's owner password cannot be locked out.</source>
            <translation>ドライブが初期セットアップを拒否しました。ドライブの所有者パスワードがロックアウトされないよう、再試行は行っていません。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>パスワード設定を削除しています。
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>パスワードを削除しています。
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>パスワードを削除しました。
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>ユーザーパスワードがない場合、パスワード保護はドライブを工場出荷時の状態に戻すことでしか解除できず、その際ドライブ上のすべてのデータが消去されます。データをバックアップ済みか、不要な場合にのみ続行してください。</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>ドライブはロックされなくなりましたが、マスターパスワードはまだ設定されています。</translation>
        </message>
        <message>
            <source>Reverting the drive to its factory state; its data is erased.
</source>
            <translation>ドライブを工場出荷時の状態に戻しています。データは消去されます。
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockNVMePassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>デバイスのロックを解除しています。
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>デバイスのロックを解除しました。
</translation>
        </message>
    </context>
    <context>
        <name>WorkItemPassword</name>
        <message>
            <source>Hint corrupted</source>
            <translation>ヒントが破損しています</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, removed or checked until the drive is power cycled.</source>
            <translation>ドライブのセキュリティがフリーズしています。ドライブの電源を入れ直すまで、パスワードの設定、削除、確認はできません。</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>誤ったパスワードが多すぎます。ドライブの電源を入れ直すまで、これ以上の試行は受け付けられません。</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>このドライブはパスワード保護に対応していません。</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>パスワードが正しくありません。</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>ドライブのロックを解除できませんでした (ステータス %1)。</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>ドライブはパスワードを削除しませんでした。パスワードを確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>ドライブは新しいパスワードを受け付けませんでした (ステータス %1)。</translation>
        </message>
        <message>
            <source>The drive refused the security command (status %1).</source>
            <translation>ドライブはセキュリティコマンドを拒否しました (ステータス %1)。</translation>
        </message>
        <message>
            <source>The drive's security state could not be read (status %1).</source>
            <translation>ドライブのセキュリティ状態を読み取れませんでした (ステータス %1)。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetTCGPassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>初期セットアップを開始しています。
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>ユーザーパスワードの設定が完了しました。
ロック範囲を設定しています。</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>ロックを有効にしています。

パスワード保護のセットアップが完了しました。</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>ユーザーパスワードを設定しています。
SP を有効にしています。</translation>
        </message>
        <message>
            <source>Locking enabled.
Activating locking.</source>
            <translation>ロックを有効にしました。
ロックを開始しています。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemChangeTCGPassword</name>
        <message>
            <source>Changing password.
</source>
            <translation>パスワードを変更しています。
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>パスワードを変更しました。
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>パスワードを削除しています。
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>パスワードを削除しました。
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>パスワードをリセットしています。
</translation>
        </message>
        <message>
            <source>Device reverted.
</source>
            <translation>デバイスをリセットしました。
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockTCGPassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>デバイスのロックを解除しています。
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>デバイスのロックを解除しました。
</translation>
        </message>
        <message>
            <source>Disabling MBR Shadowing.</source>
            <translation>MBR シャドウイングを無効にしています。</translation>
        </message>
    </context>
    <context>
        <name>WorkItemTCGPasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>パスワード設定を削除しています。
</translation>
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
    <context>
        <name>qel::trestan::WorkItemInitialScan</name>
        <message>
            <source>Scanning network</source>
            <translation>ネットワークをスキャンしています</translation>
        </message>
        <message>
            <source>Detecting devices</source>
            <translation>デバイスを検出しています</translation>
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
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide &quot;real world&quot; figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;ベンチマーク&lt;/h2&gt;基本的なベンチマークを実行して、システム内のドライブの性能を評価します。結果はファイル システム、デバイス ドライバー、オペレーティング システムのオーバーヘッドを含む「実環境」の値であり、ドライブ自体の純粋な速度を表すものではありません。&lt;p&gt;信頼できる結果を得るため、ベンチマークの実行中はシステム上で他のアプリケーションを動作させないでください。ベンチマークを実行するには、ドライブにファイル システムが必要です。&lt;p&gt;&lt;b&gt;開始&lt;/b&gt;をクリックするとベンチマークが実行されます。実行中に&lt;b&gt;停止&lt;/b&gt;をクリックすると中止できます。&lt;p&gt; 最初は最後に記録されたベンチマークの値が表示されます。この値は保存するサポート パッケージにも含まれます。</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;SMART (Self-Monitoring, Analysis and Reporting Technology) の属性を表示します。SSD に問題があるかどうかを判断する手がかりになります。 &lt;p&gt;SMART 属性の種類:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;耐久性 - SSD の寿命を示す、または寿命に影響する項目 &lt;/li&gt;&lt;li&gt;機能 - 使用中の SSD の全般的な動作 &lt;/li&gt;&lt;li&gt;情報 - SSD が使用されている環境&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;表示方法を選択します: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;10 進数 - 識別子とすべての値を 10 進数で表示します&lt;/li&gt;&lt;li&gt;16 進数 - 識別子とすべての値を 16 進数で表示します&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;属性の現在の値や状態を見るには、その行にマウスを合わせます。属性の説明を表示するには、その行をクリックします。 &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;オーバープロビジョニング &lt;/h2&gt;&lt;p&gt;SSD の寿命と性能を向上させるため、SSD 上の最大のパーティションに、オペレーティング システムが許可する範囲で追加の領域を確保できます。&lt;p&gt;この機能は Windows で、NTFS ファイル システムを使用するパーティションでのみサポートされます。&lt;p&gt;最大のパーティションが自動的に選択されます。使用済み領域と空き領域、およびオーバープロビジョニング用に既に割り当てられている領域が表示されます。&lt;p&gt;スライダーで追加のオーバープロビジョニング用に確保する領域の量を設定するか、量を GiB 単位で入力し、&lt;b&gt;適用&lt;/b&gt; をクリックします。処理には数分かかる場合があります。完了するとメッセージが表示されます。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;容量の定義: VEDRIX では、1 メガバイト (MB) を 1,000,000 バイト、&lt;br&gt;1 ギガバイト (GB) を 1,000,000,000 バイト、&lt;br&gt;1 テラバイト (TB) を 1,000,000,000,000 バイトと定義しています。&lt;p&gt;一方、コンピューターのオペレーティング システムは 2 のべき乗で記憶容量を表し、1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 バイトとするため、表示される容量は少なくなります。&lt;br&gt;1 キビバイト (KiB) は 2&lt;sup&gt;10&lt;/sup&gt;、つまり 1,024 バイト、&lt;br&gt;1 メビバイト (MiB) は 2&lt;sup&gt;20&lt;/sup&gt;、つまり 1,048,576 バイト、&lt;br&gt;1 ギビバイト (GiB) は 2&lt;sup&gt;30&lt;/sup&gt;、つまり 1,073,741,824 バイト、&lt;br&gt;1 テビバイト (TiB) は 2&lt;sup&gt;40&lt;/sup&gt;、つまり 1,099,511,627,776 バイトです。&lt;p&gt;</translation>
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
    <context>
        <name>qel::trestan::OverProvisioning</name>
        <message>
            <source>Over Provisioning</source>
            <translation>オーバープロビジョニング</translation>
        </message>
        <message>
            <source>Reserving an area on your SSD for additional over provisioning can improve performance and lifetime of your drive</source>
            <translation>SSD 上に追加のオーバープロビジョニング領域を確保すると、ドライブの性能と寿命が向上する場合があります</translation>
        </message>
        <message>
            <source>Partition to be adjusted:</source>
            <translation>調整するパーティション:</translation>
        </message>
        <message>
            <source>Over provisioning (GiB):</source>
            <translation>オーバープロビジョニング (GiB):</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Please wait ...</source>
            <translation>お待ちください...</translation>
        </message>
        <message>
            <source>Used: </source>
            <translation>使用済み: </translation>
        </message>
        <message>
            <source>Free: </source>
            <translation>空き: </translation>
        </message>
        <message>
            <source>Over Provisioning: </source>
            <translation>オーバープロビジョニング: </translation>
        </message>
        <message>
            <source> GiB</source>
            <translation> GiB</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>This drive has no partition whose over provisioning can be adjusted.</source>
            <translation>このドライブには、オーバープロビジョニングを調整できるパーティションがありません。</translation>
        </message>
        <message>
            <source>The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning.</source>
            <translation>パーティション %1 にはドライブ文字がありません。オーバープロビジョニングを調整するには、ドライブ文字を割り当ててください。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemVolumeDesize</name>
        <message>
            <source>The over provisioning on this drive cannot be modified </source>
            <translation>このドライブのオーバープロビジョニングは変更できません </translation>
        </message>
        <message>
            <source>The over provisioning on this drive cannot be modified. diskpart: %1</source>
            <translation>このドライブのオーバープロビジョニングは変更できません。diskpart: %1</translation>
        </message>
        <message>
            <source>Processing Over provisioning...</source>
            <translation>オーバープロビジョニングを処理しています...</translation>
        </message>
        <message>
            <source>Over Provisioning was unsuccessful</source>
            <translation>オーバープロビジョニングに失敗しました</translation>
        </message>
        <message>
            <source>Over Provisioning completed successfully</source>
            <translation>オーバープロビジョニングが正常に完了しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorHandler</name>
        <message>
            <source>Couldn't write temporary file</source>
            <translation>一時ファイルを書き込めませんでした</translation>
        </message>
        <message>
            <source>Failed to read file</source>
            <translation>ファイルの読み取りに失敗しました</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>ファイルの書き込みに失敗しました</translation>
        </message>
        <message>
            <source>Benchmark failed to create a suitable temporary file</source>
            <translation>ベンチマーク用の適切な一時ファイルを作成できませんでした</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <translation>操作はキャンセルされました</translation>
        </message>
        <message>
            <source>Could not shrink volume</source>
            <translation>ボリュームを縮小できませんでした</translation>
        </message>
        <message>
            <source>Could not extend volume</source>
            <translation>ボリュームを拡張できませんでした</translation>
        </message>
        <message>
            <source>Failed to interpret the drive format</source>
            <translation>ドライブのフォーマットを解釈できませんでした</translation>
        </message>
        <message>
            <source>Unexpected error, please send a support package</source>
            <translation>予期しないエラーです。サポートパッケージを送信してください</translation>
        </message>
        <message>
            <source>Shrink size too big, try a smaller adjustment</source>
            <translation>縮小サイズが大きすぎます。より小さい値でお試しください</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BenchmarkPane</name>
        <message>
            <source>Benchmark</source>
            <translation>ベンチマーク</translation>
        </message>
        <message>
            <source>Provides a quick benchmark to evaluate the performance of your drive in your system under a set of representative workloads.</source>
            <translation>代表的なワークロードを使って、システム内のドライブの性能を評価する簡易ベンチマークを実行します。</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>読み取り</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>書き込み</translation>
        </message>
        <message>
            <source>Sequential
(128KiB)</source>
            <translation>シーケンシャル
(128KiB)</translation>
        </message>
        <message>
            <source>Random
(4KiB)</source>
            <translation>ランダム
(4KiB)</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>レイテンシ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>実行中...</translation>
        </message>
        <message>
            <source>Waiting for background network activity to stop</source>
            <translation>バックグラウンドのネットワーク処理の終了を待っています</translation>
        </message>
        <message>
            <source>Benchmark not supported on bootable Drive Steward</source>
            <translation>ブータブル版 Drive Steward ではベンチマークを実行できません</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemBenchmark</name>
        <message>
            <source>Benchmarking...</source>
            <translation>ベンチマーク中...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
    </context>
</TS>
