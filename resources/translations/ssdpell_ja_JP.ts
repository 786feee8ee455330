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
            <source>Unable to start</source>
            <translation>起動できません</translation>
        </message>
        <message>
            <source>%1 cannot check whether another copy is running: %2</source>
            <translation>%1 は別のコピーが実行中かどうかを確認できません: %2</translation>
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
        <message>
            <source>Show or hide %1</source>
            <translation>%1 の表示/非表示</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Help: %1</source>
            <translation>ヘルプ: %1</translation>
        </message>
        <message>
            <source>Shows the help text of this section</source>
            <translation>このセクションのヘルプを表示します</translation>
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
            <source>The download took too long</source>
            <translation>ダウンロードに時間がかかりすぎました</translation>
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
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.</source>
            <translation>Windows はこの名前空間のディスクを表示していないため、使用中かどうかを確認できません。フォーマットは行われませんでした。名前空間を接続して Windows にディスクを表示させるか、USB ブートメディアを使用してください。</translation>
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
            <source>Type</source>
            <translation>種類</translation>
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
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set password:&lt;/b&gt; the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Setting it makes the program generate a master password of 32 characters, the drive's serial number followed by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it safe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your user password:&lt;/b&gt; remove the password protection with the master password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Protection feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the master password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;パスワード保護&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;パスワードの設定:&lt;/b&gt; ユーザーパスワードは a～z、A～Z、0～9 の 8～32 文字で、スペースは使用できません。設定すると、ドライブのシリアル番号に 20 文字の英字を続けた 32 文字のマスターパスワードが生成されます。マスターパスワードは一度だけ表示され、ユーザーパスワードを解除する唯一の手段です。安全な場所に保管してください。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ユーザーパスワードを忘れた場合:&lt;/b&gt; マスターパスワードでパスワード保護を解除してください。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のロック解除:&lt;/b&gt; パスワード欄にパスワードを入力し、[デバイスのロック解除] ボタンをクリックします。別のコンピューターでロックを解除するには、そのコンピューターにもこのプログラムが必要です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のパスワード保護の解除:&lt;/b&gt; [パスワードの解除] をクリックし、マスターパスワードを入力します。&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be made usable again by a secure erase, which deletes all data on it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click Unlock device. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; while the drive is unlocked, click Change Password and enter the new password and hint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;パスワード保護&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;パスワードの設定:&lt;/b&gt; 英字 (a～z、A～Z) と数字 (0～9) からなる 4～32 文字のパスワードをスペースなしで設定し、4 文字以上のヒントも必ず入力してください。ドライブの電源を入れ直すと、パスワードを入力するまでロックされます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;パスワードを忘れた場合:&lt;/b&gt; パスワードは復元できません。ドライブを再び使えるようにするにはセキュア消去が必要で、ドライブ上のデータはすべて削除されます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のロック解除:&lt;/b&gt; パスワード欄にパスワードを入力し、[デバイスのロック解除] をクリックします。別のコンピューターでロックを解除するには、そのコンピューターにもこのプログラムが必要です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;既存のパスワードの変更:&lt;/b&gt; ドライブのロックが解除されている状態で [パスワードの変更] をクリックし、新しいパスワードとヒントを入力します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のパスワードロックの解除:&lt;/b&gt; [パスワードの解除] をクリックし、現在のパスワードを入力します。&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; click Change Password and enter the current and the new password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;パスワード保護&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;パスワードの設定:&lt;/b&gt; a～z、A～Z、0～9 の 8～32 文字のパスワードをスペースなしで設定します。ドライブの電源を入れ直すと、パスワードを入力するまでロックされます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;パスワードを忘れた場合:&lt;/b&gt; パスワードは復元できません。ドライブをリセットするには、[セキュア消去] ページで PSID を使ってリバートするしかありません。PSID はドライブに 32 文字の英数字で印刷されているほか、2D コードからも読み取れます。リバートするとドライブ上のデータはすべて消去されます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のロック解除:&lt;/b&gt; パスワード欄にパスワードを入力し、[デバイスのロック解除] ボタンをクリックします。&lt;/li&gt;&lt;li&gt;&lt;b&gt;既存のパスワードの変更:&lt;/b&gt; [パスワードの変更] をクリックし、現在のパスワードと新しいパスワードを入力します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ポータブル SSD のパスワードロックの解除:&lt;/b&gt; [パスワードの解除] をクリックし、現在のパスワードを入力します。&lt;/li&gt;&lt;/ul&gt;</translation>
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
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: where the drive has several namespaces, each can have a format of its own.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the metadata kept with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Secure Erase Setting&lt;/b&gt;: No secure erase only makes the data inaccessible to the operating system; User data erase erases the user data; Crypto erase deletes the encryption key.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protection Information&lt;/b&gt;: the protection kept in the metadata.&lt;/p&gt;&lt;p&gt;Click Format to apply the choices.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;NVMe ドライブのローレベルフォーマットを変更でき、同時にセキュア消去も行えます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;ネームスペース&lt;/b&gt;: ドライブに複数のネームスペースがある場合、それぞれに異なるフォーマットを設定できます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;フォーマット&lt;/b&gt;: 論理ブロックのサイズ (LBA データサイズ、例: 512 または 4096 バイト) とメタデータ。&lt;/p&gt;&lt;p&gt;&lt;b&gt;セキュア消去の設定&lt;/b&gt;: 「セキュア消去なし」はデータをオペレーティングシステムから見えなくするだけです。「ユーザーデータ消去」はユーザーデータを消去し、「暗号消去」は暗号化キーを削除します。&lt;/p&gt;&lt;p&gt;&lt;b&gt;保護情報&lt;/b&gt;: メタデータに保存される保護。&lt;/p&gt;&lt;p&gt;「フォーマット」をクリックすると選択内容が適用されます。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.</source>
            <translation>&lt;p&gt;&lt;p&gt;容量の定義: メーカーは 1 メガバイト (MB) = 10^6 バイト、1 ギガバイト (GB) = 10^9 バイト、1 テラバイト (TB) = 10^12 バイトとして数えます。オペレーティングシステムは 2 のべき乗で容量を表示します (1 KiB = 1024 バイト、1 MiB = 1024^2 バイト、1 GiB = 1024^3 バイト、1 TiB = 1024^4 バイト)。そのため、表示される数値は小さくなります。</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure Erase or Revert Device &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Secure Erase&lt;/b&gt; erases all data on the drive and keeps any password. The drive must be unlocked or have no password protection.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert Device&lt;/b&gt; erases all data and removes the password, returning the drive to its factory state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected drive.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;セキュア消去またはデバイスのリバート &lt;/h2&gt;&lt;p&gt;&lt;b&gt;セキュア消去&lt;/b&gt;はドライブ上のすべてのデータを消去し、パスワードはそのまま残します。ドライブはロック解除されているか、保護されていない必要があります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;デバイスのリバート&lt;/b&gt;はすべてのデータを消去してパスワードを削除し、ドライブを工場出荷時の状態に戻します。ドライブのラベルに印字された PSID が必要で、ロック中、ロック解除済み、保護なしのいずれのドライブでも実行できます。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;セキュア消去を行うと、ドライブ上のすべてのデータが復元できなくなり、ドライブは未初期化の状態に戻ります。&lt;/p&gt;&lt;p&gt;「消去」をクリックし、OK で確定して、成功メッセージが表示されるまでお待ちください。ドライブがロックされていて消去に失敗した場合は、ドライブ上のファイルを開いているアプリケーションを閉じてから再試行してください。&lt;/p&gt;&lt;p&gt;一部のドライブファミリーは、実行中のシステムからは消去できません。その場合はブートメディアを使用します。USB メモリーを選択して「作成」をクリックし (表示されない場合は「更新」)、コンピューターの起動順序を変更し、USB メモリーから起動してドライブを消去したあと、起動順序を元に戻してください。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure erase  &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;セキュア消去  &lt;/h2&gt;&lt;p&gt;セキュア消去を行うと、ドライブ上のすべてのデータが復元できなくなり、ドライブは未初期化の状態に戻ります。&lt;/p&gt;&lt;p&gt;「消去」をクリックし、OK で確定して、成功メッセージが表示されるまでお待ちください。ドライブがロックされていて消去に失敗した場合は、ドライブ上のファイルを開いているアプリケーションを閉じてから再試行してください。&lt;/p&gt;&lt;p&gt;一部のドライブファミリーは、実行中のシステムからは消去できません。その場合はブートメディアを使用します。USB メモリーを選択して「作成」をクリックし (表示されない場合は「更新」)、コンピューターの起動順序を変更し、USB メモリーから起動してドライブを消去したあと、起動順序を元に戻してください。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide "real world" figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;ベンチマーク&lt;/h2&gt;基本的なベンチマークを実行して、システム内のドライブの性能を評価します。結果はファイル システム、デバイス ドライバー、オペレーティング システムのオーバーヘッドを含む「実環境」の値であり、ドライブ自体の純粋な速度を表すものではありません。&lt;p&gt;信頼できる結果を得るため、ベンチマークの実行中はシステム上で他のアプリケーションを動作させないでください。ベンチマークを実行するには、ドライブにファイル システムが必要です。&lt;p&gt;&lt;b&gt;開始&lt;/b&gt;をクリックするとベンチマークが実行されます。実行中に&lt;b&gt;停止&lt;/b&gt;をクリックすると中止できます。&lt;p&gt; 最初は最後に記録されたベンチマークの値が表示されます。この値は保存するサポート パッケージにも含まれます。</translation>
        </message>
        <message>
            <source>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;How the drive is connected and how fast the link runs.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; The link runs at the drive's best speed.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; The link runs below it: for SATA, check that the controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the drive's generation.&lt;/p&gt;</source>
            <translation>&lt;b&gt;インターフェイス&lt;/b&gt;&lt;p&gt;ドライブの接続方法とリンクの速度です。&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; リンクはドライブの最高速度で動作しています。&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; リンクはそれより遅く動作しています。SATA では、コントローラーが AHCI モード (BIOS と、storahci ドライバーのレジストリ) になっていること、ポートが 6 Gb/s に対応していることを確認してください。USB では USB 3 ポートを、PCIe ではドライブの世代のレーン数が十分なスロットを使用してください。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Capacity&lt;/b&gt;&lt;p&gt;The summary shows the space of every volume on the drive, the space that no volume uses (unallocated), system partitions without a drive letter, and partitions that cannot be read.&lt;/p&gt;</source>
            <translation>&lt;b&gt;容量&lt;/b&gt;&lt;p&gt;概要には、ドライブ上の各ボリュームの容量、どのボリュームも使用していない領域 (未割り当て)、ドライブ文字のないシステム パーティション、読み取れないパーティションが表示されます。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it shows the same space as a smaller number.&lt;/p&gt;</source>
            <translation>&lt;p&gt;容量は 10 のべき乗で数えます (1 MB = 1,000,000 バイト、1 GB = 1000 MB、1 TB = 1000 GB)。Windows は 2 のべき乗 (KiB、MiB、GiB: 1 GiB = 1024 MiB) で数えるため、同じ容量がより小さな数値で表示されます。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Drive Health&lt;/b&gt;&lt;p&gt;The percentage of the drive's rated life that is left.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Good. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Plan to replace the drive. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Back up your data and replace the drive.&lt;/p&gt;</source>
            <translation>&lt;b&gt;ドライブの状態&lt;/b&gt;&lt;p&gt;ドライブの定格寿命のうち残っている割合です。&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; 良好。 &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; ドライブの交換を計画してください。 &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; データをバックアップし、ドライブを交換してください。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;SSD's Sensor Temperature&lt;/b&gt;&lt;p&gt;The temperature the drive's own sensor reports.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Safe. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Near the drive's maximum: improve the air flow. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Too hot: act now, the drive may slow down to protect itself.&lt;/p&gt;</source>
            <translation>&lt;b&gt;SSD センサーの温度&lt;/b&gt;&lt;p&gt;ドライブ自身のセンサーが報告する温度です。&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; 安全。 &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; ドライブの上限に近い: 通気を改善してください。 &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; 高温: すぐに対処してください。ドライブは自身を保護するため速度を落とすことがあります。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Some NVMe drives use part of the computer's memory as a cache. HMPRE is the size the drive prefers, HMMIN the least it can use.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Enabled at the preferred size. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Enabled below it. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Disabled.&lt;/p&gt;</source>
            <translation>&lt;b&gt;ホスト メモリ バッファー&lt;/b&gt;&lt;p&gt;一部の NVMe ドライブは、コンピューターのメモリの一部をキャッシュとして使用します。HMPRE はドライブが希望するサイズ、HMMIN は使用できる最小サイズです。&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; 希望サイズで有効。 &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; それより小さいサイズで有効。 &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; 無効。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SSD details &lt;/h2&gt;&lt;p&gt;Shows details about your SSD, which may be needed when requesting help from VEDRIX Customer Support. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SSD の詳細 &lt;/h2&gt;&lt;p&gt;お使いの SSD の詳細を表示します。VEDRIX カスタマーサポートにお問い合わせの際に必要になることがあります。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Contact us&lt;/h2&gt;&lt;p&gt;If you do not find the information you need in the Help or in the Installation Guide, you can contact VEDRIX Customer Support.&lt;p&gt;</source>
            <translation>&lt;h2&gt;お問い合わせ&lt;/h2&gt;&lt;p&gt;必要な情報がヘルプやインストールガイドに見つからない場合は、VEDRIX カスタマーサポートにお問い合わせください。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Save support package &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with a possible fault on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that provide them. &lt;p&gt;Note: the preview of the support package report will be displayed in your selected user interface language, but the report contained in the support package itself will always be in English. The same information is however available in both cases.&lt;p&gt;</source>
            <translation>&lt;h2&gt;サポートパッケージの保存 &lt;/h2&gt;&lt;p&gt;SSD の不具合について VEDRIX カスタマーサポートにお問い合わせいただいた場合、コンピューターと SSD の詳細を含む zip ファイルを保存して送付するようお願いすることがあります。zip ファイルには、動作ログを提供する SSD のログも含まれます。&lt;p&gt;注: サポートパッケージのレポートのプレビューは選択したユーザーインターフェイスの言語で表示されますが、パッケージに含まれるレポートは常に英語です。どちらにも同じ情報が含まれています。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Monitoring &lt;/h2&gt;&lt;p&gt;Monitoring tells you when firmware updates are available. Monitoring can only happen while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the background. &lt;p&gt;To enable continuous monitoring, check &lt;b&gt;Run Drive Steward in background when GUI closed&lt;/b&gt;. &lt;p&gt;(Windows only, when Drive Steward is running from the Program Files folder) To automatically start Drive Steward when you log in to your computer, check &lt;b&gt;Run automatically at login&lt;/b&gt;. &lt;p&gt;</source>
            <translation>&lt;h2&gt;監視 &lt;/h2&gt;&lt;p&gt;監視機能は、ファームウェアの更新が利用可能になったときにお知らせします。監視は Drive Steward の実行中にのみ行われます。ドライブを常に監視するには、Drive Steward をバックグラウンドで実行したままにしてください。&lt;p&gt;継続的な監視を有効にするには、&lt;b&gt;画面を閉じた後も Drive Steward をバックグラウンドで実行する&lt;/b&gt; をオンにします。&lt;p&gt;(Windows のみ。Drive Steward を Program Files フォルダーから実行している場合) コンピューターへのログオン時に Drive Steward を自動的に起動するには、&lt;b&gt;ログオン時に自動的に起動する&lt;/b&gt; をオンにします。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Logging &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.&lt;p&gt;The file name is in the format **user**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;This log file contains information to help diagnose issues with Drive Steward operation, but does not contain any personal information.</source>
            <translation>&lt;h2&gt;ログ &lt;/h2&gt;&lt;p&gt;Drive Steward の不具合について VEDRIX カスタマーサポートにお問い合わせいただいた場合、お使いの環境のログファイルを送付するようお願いすることがあります。&lt;p&gt;ファイル名の形式は **ユーザー**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt; です。&lt;p&gt;このログファイルには Drive Steward の動作に関する問題を診断するための情報が含まれますが、個人情報は含まれません。</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Language&lt;/h2&gt;When it first runs, Drive Steward automatically selects the most appropriate user interface language based on your system’s locale. If you wish to use a different language, select it from the drop down list of available languages. The software will automatically restart to begin using this new language.</source>
            <translation>&lt;h2&gt;言語&lt;/h2&gt;Drive Steward は初回起動時に、システムのロケールに基づいて最適なユーザーインターフェイスの言語を自動的に選択します。別の言語を使用する場合は、ドロップダウンリストから選択してください。ソフトウェアが自動的に再起動し、新しい言語で表示されます。</translation>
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
            <source>Couldn't download bootable image file</source>
            <translation>起動イメージ ファイルをダウンロードできませんでした</translation>
        </message>
        <message>
            <source>Couldn't download firmware</source>
            <translation>ファームウェアをダウンロードできませんでした</translation>
        </message>
        <message>
            <source>Couldn't write to USB media</source>
            <translation>USB メディアに書き込めませんでした</translation>
        </message>
        <message>
            <source>Couldn't open file for reading</source>
            <translation>ファイルを読み取り用に開けませんでした</translation>
        </message>
        <message>
            <source>Couldn't open file for writing</source>
            <translation>ファイルを書き込み用に開けませんでした</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>Failed to unmount</source>
            <translation>マウント解除に失敗しました</translation>
        </message>
        <message>
            <source>File system operation failed</source>
            <translation>ファイル システムの操作に失敗しました</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <translation>無効なファイル</translation>
        </message>
        <message>
            <source>The downloaded file failed security checks</source>
            <translation>ダウンロードしたファイルはセキュリティ チェックに合格しませんでした</translation>
        </message>
        <message>
            <source>Process aborted by user</source>
            <translation>処理はユーザーによって中止されました</translation>
        </message>
        <message>
            <source>Unexpected format NVMe parameter</source>
            <translation>予期しない NVMe フォーマット パラメーター</translation>
        </message>
        <message>
            <source>Tools update failed</source>
            <translation>プログラムの更新に失敗しました</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Couldn't download drelk utility</source>
            <translation>drelk ユーティリティをダウンロードできませんでした</translation>
        </message>
        <message>
            <source>Couldn't write ISO file</source>
            <translation>ISO ファイルを書き込めませんでした</translation>
        </message>
        <message>
            <source>Don't recognise this device</source>
            <translation>このデバイスを認識できません</translation>
        </message>
        <message>
            <source>Couldn't connect to server</source>
            <translation>サーバーに接続できませんでした</translation>
        </message>
        <message>
            <source>Drive contains the Operating System</source>
            <translation>ドライブにオペレーティング システムが含まれています</translation>
        </message>
        <message>
            <source>Secure erase failed</source>
            <translation>セキュア消去に失敗しました</translation>
        </message>
        <message>
            <source>Trim failed</source>
            <translation>TRIM に失敗しました</translation>
        </message>
        <message>
            <source>Power-loss test failed</source>
            <translation>電源喪失テストに失敗しました</translation>
        </message>
        <message>
            <source>Firmware update failed</source>
            <translation>ファームウェアの更新に失敗しました</translation>
        </message>
        <message>
            <source>File path is empty</source>
            <translation>ファイルパスが空です</translation>
        </message>
        <message>
            <source>No temperature attribute</source>
            <translation>温度の属性がありません</translation>
        </message>
        <message>
            <source>No lifetime remaining attribute</source>
            <translation>残り寿命の属性がありません</translation>
        </message>
        <message>
            <source>Failed to enable or disable the boot GUI screen</source>
            <translation>起動時の GUI 画面を有効または無効にできませんでした</translation>
        </message>
        <message>
            <source>Failed to enable or disable hibernate</source>
            <translation>休止状態を有効または無効にできませんでした</translation>
        </message>
        <message>
            <source>Failed to set virtual memory</source>
            <translation>仮想メモリを設定できませんでした</translation>
        </message>
        <message>
            <source>Failed to enable or disable pre/super-fetch</source>
            <translation>Prefetch/Superfetch を有効または無効にできませんでした</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>この操作はオペレーティング システムでサポートされていません</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>レジストリ操作に失敗しました</translation>
        </message>
        <message>
            <source>Subprocess failed</source>
            <translation>サブプロセスが失敗しました</translation>
        </message>
        <message>
            <source>No such item</source>
            <translation>該当する項目がありません</translation>
        </message>
        <message>
            <source>Firmware update is supported only when in AHCI mode</source>
            <translation>ファームウェアの更新は AHCI モードでのみサポートされています</translation>
        </message>
        <message>
            <source>Error code: </source>
            <translation>エラーコード: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TrestanCore</name>
        <message>
            <source>Not started: the program is closing</source>
            <translation>開始されませんでした: プログラムを終了しています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveDetailsPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>容量</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>健康状態</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>SSD のセンサー温度</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>インターフェイス</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>ホストメモリバッファー</translation>
        </message>
        <message>
            <source>Device health optimal</source>
            <translation>デバイスの健康状態は良好です</translation>
        </message>
        <message>
            <source>Device temperature within normal range</source>
            <translation>デバイスの温度は正常範囲内です</translation>
        </message>
        <message>
            <source>* System Disk</source>
            <translation>* システムディスク</translation>
        </message>
        <message>
            <source>Unlock Device</source>
            <translation>デバイスのロック解除</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>SSD Details</source>
            <translation>SSD の詳細</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>ファームウェアの更新</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>NVMe™ のフォーマット</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>セキュリティ</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>概要</translation>
        </message>
        <message>
            <source>Serial: &lt;b&gt;</source>
            <translation>シリアル: &lt;b&gt;</translation>
        </message>
        <message>
            <source>&lt;/b&gt;</source>
            <translation>&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>利用不可</translation>
        </message>
        <message>
            <source>Replace SSD immediately</source>
            <translation>直ちに SSD を交換してください</translation>
        </message>
        <message>
            <source>Consider replacing SSD to prevent data loss</source>
            <translation>データ損失を防ぐため SSD の交換を検討してください</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>Device temperature critical. Urgent action required</source>
            <translation>デバイスの温度が危険域です。至急対処が必要です</translation>
        </message>
        <message>
            <source>Device temperature approaching maximum safe range</source>
            <translation>デバイスの温度が安全範囲の上限に近づいています</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>全体</translation>
        </message>
        <message>
            <source>HMB disabled in registry </source>
            <translation>レジストリで HMB が無効になっています </translation>
        </message>
        <message>
            <source>OS has allocated the preferred size</source>
            <translation>OS は推奨サイズを割り当てました</translation>
        </message>
        <message>
            <source>OS failed to allocate minimum size</source>
            <translation>OS は最小サイズを割り当てられませんでした</translation>
        </message>
        <message>
            <source>OS has allocated the minimum size</source>
            <translation>OS は最小サイズを割り当てました</translation>
        </message>
        <message>
            <source>OS was unable to allocate the preferred size</source>
            <translation>OS は推奨サイズを割り当てられませんでした</translation>
        </message>
        <message>
            <source>%1 Downloaded
Power cycle device</source>
            <translation>%1 ダウンロード済み
デバイスの電源を入れ直してください</translation>
        </message>
        <message>
            <source>%1 Downloaded
Restart required</source>
            <translation>%1 ダウンロード済み
再起動が必要です</translation>
        </message>
        <message>
            <source>Firmware update available
%1</source>
            <translation>ファームウェアの更新があります
%1</translation>
        </message>
        <message>
            <source>Drive picture</source>
            <translation>ドライブの画像</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveOverviewPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>ディスク </translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Life Left</source>
            <translation>残り寿命</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>容量</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>ファームウェア</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>インターフェイス</translation>
        </message>
        <message>
            <source>View Details</source>
            <translation>詳細を表示</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>問い合わせ中...</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>不明</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 を利用可能</translation>
        </message>
        <message>
            <source>Latest</source>
            <translation>最新</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::FormatNVMPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Advanced Format</source>
            <translation>詳細フォーマット</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Namespace: </source>
            <translation>ネームスペース: </translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>フォーマット:</translation>
        </message>
        <message>
            <source>Secure Erase Setting</source>
            <translation>セキュア消去の設定</translation>
        </message>
        <message>
            <source>Protection Information</source>
            <translation>保護情報</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>フォーマット</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>状態...</translation>
        </message>
        <message>
            <source>No namespaces exist</source>
            <translation>ネームスペースがありません</translation>
        </message>
        <message>
            <source>ns</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>No secure erase</source>
            <translation>セキュア消去なし</translation>
        </message>
        <message>
            <source>User data erase</source>
            <translation>ユーザーデータ消去</translation>
        </message>
        <message>
            <source>Crypto erase</source>
            <translation>暗号消去</translation>
        </message>
        <message>
            <source>No namespaces attached</source>
            <translation>接続されたネームスペースがありません</translation>
        </message>
        <message>
            <source>4096</source>
            <translation>4096</translation>
        </message>
        <message>
            <source>The current format of this namespace could not be read, so it cannot be erased here.</source>
            <translation>このネームスペースの現在のフォーマットを読み取れなかったため、ここでは消去できません。</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>消去</translation>
        </message>
        <message>
            <source>Type 0: no protection</source>
            <translation>タイプ 0: 保護なし</translation>
        </message>
        <message>
            <source>Type 1: LBA guard + ref</source>
            <translation>タイプ 1: LBA ガード + 参照</translation>
        </message>
        <message>
            <source>Type 2: LBA guard + ref(-1st)</source>
            <translation>タイプ 2: LBA ガード + 参照 (先頭以外)</translation>
        </message>
        <message>
            <source>Type 3: LBA guard</source>
            <translation>タイプ 3: LBA ガード</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>ドライブ: &lt;b&gt;%1&lt;/b&gt;、シリアル番号 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Format will completely erase ALL data on this drive.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;The Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet.&lt;br&gt;&lt;br&gt;Performing a secure erase/format on battery is highly discouraged.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>注意: フォーマットすると、このドライブのすべてのデータが完全に消去されます。&lt;br&gt;&lt;br&gt;続行する前に、この SSD 上のファイルやフォルダーを開いているアプリケーションがないことを確認してください。開いていると、オペレーティングシステムが操作を拒否することがあります。&lt;br&gt;&lt;br&gt;ポータブル SSD は、コンセントに直接接続されたホスト PC に接続してください。&lt;br&gt;&lt;br&gt;バッテリー駆動でのセキュア消去/フォーマットは強くお勧めしません。&lt;br&gt;&lt;br&gt;OK を押すとフォーマットを開始します。</translation>
        </message>
        <message>
            <source>drive</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>CAUTION: Format will permanently erase ALL data on this %1.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>注意: フォーマットすると、この%1のすべてのデータが完全に消去されます。&lt;br&gt;&lt;br&gt;続行する前に、この SSD 上のファイルやフォルダーを開いているアプリケーションがないことを確認してください。開いていると、オペレーティングシステムが操作を拒否することがあります。&lt;br&gt;&lt;br&gt;OK を押すとフォーマットを開始します。</translation>
        </message>
        <message>
            <source>Confirm NVMe™ Format</source>
            <translation>NVMe™ フォーマットの確認</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>NVMe™ フォーマット</translation>
        </message>
        <message>
            <source>Format is not supported on primary drives or drives in use. Please use USB bootable media to perform the format.</source>
            <translation>プライマリドライブや使用中のドライブはフォーマットできません。USB ブートメディアを使用してフォーマットしてください。</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive.</source>
            <translation>お使いのデバイスドライバーでは、このドライブで NVMe™ フォーマットを直接実行できません。</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>注意: お使いのシステム構成では、このドライブのセキュア消去を実行できない可能性があります。&lt;br&gt;&lt;br&gt;USB ブートメディアでセキュア消去を試すことはできますが、失敗する場合があります。&lt;br&gt;&lt;br&gt;&lt;b&gt;続行してもよろしいですか?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive. &lt;br&gt;Please use USB bootable media to perform the format.</source>
            <translation>お使いのデバイスドライバーでは、このドライブで NVMe™ フォーマットを直接実行できません。&lt;br&gt;USB ブートメディアを使用してフォーマットしてください。</translation>
        </message>
        <message>
            <source>Error: Format NVM is not supported by your device driver. Please use USB bootable media to perform the format.</source>
            <translation>エラー: お使いのデバイスドライバーは Format NVM に対応していません。USB ブートメディアを使用してフォーマットしてください。</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>Unable to erase/format locked NVMe™ device</source>
            <translation>ロックされた NVMe™ デバイスは消去/フォーマットできません</translation>
        </message>
        <message>
            <source>ALL data on this %1 will be permanently erased.</source>
            <translation>この%1のすべてのデータが完全に消去されます。</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked. Please use USB bootable media to perform the format.</source>
            <translation>Windows はこの名前空間のディスクを表示していないため、使用中かどうかを確認できません。フォーマットを行うには USB ブートメディアを使用してください。</translation>
        </message>
        <message>
            <source>A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the computer running until it has ended.</source>
            <translation>フォーマットは一度始まると停止できません。ドライブが 1 つのコマンドとして実行するためです。終了するまでコンピューターの電源を入れたままにしてください。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureEraseOrFormatPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>NVMe™ Format</source>
            <translation>NVMe™ フォーマット</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Create Bootable Format NVMe™ Tool</source>
            <translation>起動可能な NVMe™ フォーマットツールの作成</translation>
        </message>
        <message>
            <source>Create Bootable Erase Tool</source>
            <translation>起動可能な消去ツールの作成</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureErasePane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.</source>
            <translation>注意: セキュア消去を行うと、この SSD のすべてのデータが完全に消去され、未フォーマットの状態になります。</translation>
        </message>
        <message>
            <source>Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a power source/electrical outlet while performing secure erase.</source>
            <translation>注意: モバイル環境では、セキュア消去中はホスト PC をコンセントに直接接続することを強くお勧めします。</translation>
        </message>
        <message>
            <source>Performing a secure erase on battery is highly discouraged.</source>
            <translation>バッテリー駆動でのセキュア消去は強くお勧めしません。</translation>
        </message>
        <message>
            <source>For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port during a secure erase procedure.</source>
            <translation>ポータブル SSD をお使いの方へ: セキュア消去中はポータブル SSD を USB 3.0 ポートに接続することを強くお勧めします。</translation>
        </message>
        <message>
            <source>In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet. </source>
            <translation>また、ポータブル SSD は、コンセントに直接接続されたホスト PC に接続する必要があります。 </translation>
        </message>
        <message>
            <source>Performing a secure erase on battery, or on USB 2.0 is highly discouraged.</source>
            <translation>バッテリー駆動または USB 2.0 でのセキュア消去は強くお勧めしません。</translation>
        </message>
        <message>
            <source>CAUTION: It is not possibe to secure erase this device as it is password locked.</source>
            <translation>注意: このデバイスはパスワードでロックされているため、セキュア消去できません。</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Overwrite Media</source>
            <translation>メディアの上書き</translation>
        </message>
        <message>
            <source>“Secure Erase” of this SSD only renders the data on the drive inaccessible. To physically erase data existing in the user-accessible area of the drive, we recommend executing “Overwrite Media” first, followed by “Secure Erase”. (Note: “Overwrite Media” could take an hour or more to complete; this and "Secure Erase" may require a bootable Drive Steward).</source>
            <translation>この SSD の「セキュア消去」は、ドライブ上のデータにアクセスできなくするだけです。ユーザー領域のデータを物理的に消去するには、まず「メディアの上書き」を実行し、その後「セキュア消去」を実行することをお勧めします。(注: 「メディアの上書き」は 1 時間以上かかることがあります。これと "セキュア消去" には起動可能な Drive Steward が必要な場合があります。)</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>消去</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>状態...</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>デバイスのリバート</translation>
        </message>
        <message>
            <source>CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.
If the device has no password set, the user data will remain.</source>
            <translation>注意: リバートすると、すべてのユーザーデータとパスワードが削除され、デバイスが工場出荷時の状態に戻ります。
パスワードが設定されていない場合、ユーザーデータは残ります。</translation>
        </message>
        <message>
            <source>It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is powered from a power source/electrical outlet during the revert.</source>
            <translation>リバート中は、コンセントから給電されているホスト PC の USB 3.0 ポートにポータブル SSD を接続することを強くお勧めします。</translation>
        </message>
        <message>
            <source>Overwriting %1 ...</source>
            <translation>%1 を上書きしています...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>上書き</translation>
        </message>
        <message>
            <source>Secure erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform the secure erase.</source>
            <translation>プライマリドライブや使用中のドライブはセキュア消去できません。USB ブートメディアを使用してセキュア消去してください。</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. </source>
            <translation>お使いのシステム構成では、このドライブのセキュア消去を直接実行できません。</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>注意: お使いのシステム構成では、このドライブのセキュア消去を実行できない可能性があります。&lt;br&gt;&lt;br&gt;USB ブートメディアでセキュア消去を試すことはできますが、失敗する場合があります。&lt;br&gt;&lt;br&gt;&lt;b&gt;続行してもよろしいですか?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive.  Please use USB bootmedia to perform the secure erase.</source>
            <translation>お使いのシステム構成では、このドライブのセキュア消去を直接実行できません。 USB ブートメディアを使用してセキュア消去してください。</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>ドライブ: &lt;b&gt;%1&lt;/b&gt;、シリアル番号 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;</source>
            <translation>注意: セキュア消去を行うと、この SSD のすべてのデータが完全に消去され、未フォーマットの状態になります。&lt;br&gt;&lt;br&gt;続行する前に、この SSD 上のファイルやフォルダーを開いているアプリケーションがないことを確認してください。開いていると、オペレーティングシステムが操作を拒否することがあります。&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;This process may take approximately ten minutes to complete. Drive Steward may report it has become unresponsive, however do NOT close the application until secure erase has been reported as complete. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>&lt;b&gt;この処理には約 10 分かかることがあります。Drive Steward が応答なしと表示されることがありますが、セキュア消去の完了が表示されるまでアプリケーションを閉じないでください。&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>In order to secure erase this drive, %1 must suspend and resume your system. If your system does not resume or restart within 2 minutes, please manually wake up your system.&lt;br&gt;&lt;br&gt;</source>
            <translation>このドライブをセキュア消去するには、%1 がシステムをスリープさせて復帰させる必要があります。2 分以内に復帰または再起動しない場合は、手動でシステムを復帰させてください。&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>Press OK to start the secure erase.</source>
            <translation>OK を押すとセキュア消去を開始します。</translation>
        </message>
        <message>
            <source>Confirm Secure Erase</source>
            <translation>セキュア消去の確認</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>Secure Erase Complete. Please power cycle the device to resynchronise.</source>
            <translation>セキュア消去が完了しました。デバイスの電源を入れ直して再同期してください。</translation>
        </message>
        <message>
            <source>Confirm Revert Device</source>
            <translation>デバイスのリバートの確認</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been set.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>&lt;b&gt;注意: リバートすると、すべてのデータが消去され、パスワードが設定されている場合は削除されます。&lt;/b&gt;&lt;p&gt;&lt;b&gt;続行してもよろしいですか?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!&lt;/b&gt;</source>
            <translation>&lt;b&gt;注意! この処理中はデバイスを取り外さないでください。デバイスが永久に使用できなくなるおそれがあります!&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Device reverted. Please power cycle the device to resynchronise.</source>
            <translation>デバイスをリバートしました。デバイスの電源を入れ直して再同期してください。</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed. Too many attempts. Please power cycle device to try again.</source>
            <translation>注意: リバートに失敗しました。試行回数が多すぎます。デバイスの電源を入れ直してから再試行してください。</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed.</source>
            <translation>注意: リバートに失敗しました。</translation>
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
    <context>
        <name>qel::trestan::ChangePasswordPopUp</name>
        <message>
            <source>Change Password</source>
            <translation>パスワードの変更</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>現在のパスワード</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新しいパスワード</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>パスワードの確認</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Enter your current password (8-32 characters)</source>
            <translation>現在のパスワードを入力してください (8～32 文字)</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 characters)</source>
            <translation>新しいパスワードを入力してください (8～32 文字)</translation>
        </message>
        <message>
            <source>Please confirm your new password (8-32 characters)</source>
            <translation>新しいパスワードをもう一度入力してください (8～32 文字)</translation>
        </message>
        <message>
            <source>Illegal character in current password</source>
            <translation>現在のパスワードに使用できない文字があります</translation>
        </message>
        <message>
            <source>Illegal character in new password</source>
            <translation>新しいパスワードに使用できない文字があります</translation>
        </message>
        <message>
            <source>Illegal character in confirm password</source>
            <translation>確認用パスワードに使用できない文字があります</translation>
        </message>
        <message>
            <source>Current password has fewer than 8 characters</source>
            <translation>現在のパスワードが 8 文字未満です</translation>
        </message>
        <message>
            <source>New password is the same as current password</source>
            <translation>新しいパスワードが現在のパスワードと同じです</translation>
        </message>
        <message>
            <source>Maximum length for new password reached</source>
            <translation>新しいパスワードが最大文字数に達しました</translation>
        </message>
        <message>
            <source>New password has fewer than 8 characters</source>
            <translation>新しいパスワードが 8 文字未満です</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>パスワードが一致しません</translation>
        </message>
        <message>
            <source>Confirm password has fewer than 8 characters</source>
            <translation>確認用パスワードが 8 文字未満です</translation>
        </message>
        <message>
            <source>Passwords do not match </source>
            <translation>パスワードが一致しません </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterRemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>パスワードの解除</translation>
        </message>
        <message>
            <source>Master password is incorrect</source>
            <translation>マスターパスワードが正しくありません</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>デバイスのリバート</translation>
        </message>
        <message>
            <source>Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 characters.&lt;p&gt;&lt;p&gt;</source>
            <translation>このデバイスのパスワード保護を解除してリセットするには PSID を入力してください。PSID は 32 文字です。&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as Serial Number,PSID)&lt;p&gt;&lt;p&gt;</source>
            <translation>デバイスのラベルに Opal PSID として記載されているほか、2D コード (Data Matrix) からも読み取れます (シリアル番号,PSID の形式で表示)&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.&lt;p&gt;&lt;p&gt;</source>
            <translation>「I/l」の文字には注意してください。大文字の「i」と小文字の「L」のどちらの可能性もあります。&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.&lt;/b&gt;&lt;/html&gt;</source>
            <translation>&lt;b&gt;注意: デバイスがパスワードで保護されている場合、デバイス上のすべてのデータが消去されます。&lt;/b&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device.The master password is 32 characters.

The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>デバイスのパスワード保護を解除するにはマスターパスワードを入力してください。マスターパスワードは 32 文字です。

最初の 12 文字はドライブのシリアル番号です。残りの 20 文字は英大文字と英小文字です。

注意: 残りの 20 文字では「I/l」の文字に注意してください。大文字の「i」と小文字の「L」のどちらの可能性もあります。</translation>
        </message>
        <message>
            <source>Illegal character</source>
            <translation>使用できない文字</translation>
        </message>
        <message>
            <source>Illegal character entered.</source>
            <translation>使用できない文字が入力されました。</translation>
        </message>
        <message>
            <source>Both user and master passwords removed.</source>
            <translation>ユーザーパスワードとマスターパスワードの両方が解除されました。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Revert Device did not complete successfully. Please check the PSID and try Revert Device again.</source>
            <translation>デバイスのリバートが正常に完了しませんでした。PSID を確認して、もう一度リバートしてください。</translation>
        </message>
        <message>
            <source>WARNING!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>警告!
 パスワードの試行回数が上限を超えました。
 試行回数をリセットするにはデバイスの電源を入れ直してください。</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device. The master password is %1 characters.

The first %2 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>デバイスのパスワード保護を解除するにはマスターパスワードを入力してください。マスターパスワードは %1 文字です。

最初の %2 文字はドライブのシリアル番号です。残りの 20 文字は英大文字と英小文字です。

注意: 残りの 20 文字では「I/l」の文字に注意してください。大文字の「i」と小文字の「L」のどちらの可能性もあります。</translation>
        </message>
        <message>
            <source>PSID</source>
            <translation>PSID</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::NVMePasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>パスワードの作成</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can remove password protection with the master password.</source>
            <translation>ユーザーパスワードを忘れた場合は、マスターパスワードでパスワード保護を解除できます。</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>パスワードの解除</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>パスワード保護</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>ポータブル SSD にはパスワードが設定されておらず、デバイスは現在ロック解除されています。パスワードを設定するには、[パスワードの設定] ボタンをクリックしてロック処理を開始してください。</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.</source>
            <translation>注意: デバイスをパスワードでロックすると、そのパスワードなしではポータブル SSD にアクセスできなくなります。</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>パスワードの設定</translation>
        </message>
        <message>
            <source>Please enter user password.&lt;br&gt;&lt;br&gt;If you have forgotten your user password, you can remove the passwords using the master password.</source>
            <translation>ユーザーパスワードを入力してください。&lt;br&gt;&lt;br&gt;ユーザーパスワードを忘れた場合は、マスターパスワードでパスワードを解除できます。</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>デバイスのロック解除</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>ポータブル SSD はパスワードで保護されています。</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> パスワードを解除するには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>試行回数の上限を超えました。ドライブを USB ポートから取り外して再度接続し、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>ポータブル SSD のパスワード設定が不明な状態です。ドライブを USB ポートから取り外して再度接続してください。</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. If you would like to reconfigure your password, please click the button below.</source>
            <translation>ポータブル SSD はパスワードで保護されていません。パスワードを設定し直すには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The user password can also be removed by providing the master password.</source>
            <translation>試行回数の上限を超えました。ドライブを USB ポートから取り外して再度接続し、もう一度お試しください。マスターパスワードを入力してユーザーパスワードを解除することもできます。</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward が必要な実行ファイルにアクセスできません。
ただちに Drive Steward を再インストールしてください。</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Until the setup has finished, the master password is kept in %1, which only you can read. The file is deleted when the setup ends.</source>
            <translation>設定が完了するまで、マスターパスワードは %1 に保存されます。このファイルはあなただけが読み取れ、設定の終了時に削除されます。</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>新しいパスワードを設定しました</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>パスワードが受け入れられました</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>ファイルシステムを使用できません</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>パスワードが拒否されました</translation>
        </message>
        <message>
            <source>A password setup of the drive with serial number %1 did not finish: the program ended during it. If the drive now asks for a password that you do not have, this master password removes it. Write it down: it is not kept anywhere once you close this window.</source>
            <translation>シリアル番号 %1 のドライブのパスワード設定は完了しませんでした。設定中にプログラムが終了しました。ドライブが持っていないパスワードを求める場合は、このマスターパスワードで削除できます。書き留めてください。このウィンドウを閉じると、どこにも保存されません。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPages</name>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>注意: この処理中はデバイスを取り外さないでください。デバイスが永久に使用できなくなるおそれがあります。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordProtectionPane</name>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>パスワードの作成</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>パスワードの解除</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>パスワード保護</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>ポータブル SSD にはパスワードが設定されておらず、デバイスは現在ロック解除されています。パスワードを設定するには、[パスワードの設定] ボタンをクリックしてロック処理を開始してください。</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, as your portable SSD will need to be reformatted and a Secure Erase performed.</source>
            <translation>注意: デバイスをパスワードでロックすると、そのパスワードなしではポータブル SSD にアクセスできなくなります。パスワードをなくさないようにしてください。パスワードをリセットするにはポータブル SSD の再フォーマットとセキュア消去が必要になるため、データが失われます。</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>パスワードの設定</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>試行回数の上限を超えました。ドライブを USB ポートから取り外して再度接続し、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Incorrect password entered 5 times. If you are unable to remember the password secure erase can be used to clear the password. Drive will need to be power cycled by removing from USB port and reinserting, before it can be erased.</source>
            <translation>誤ったパスワードが 5 回入力されました。パスワードを思い出せない場合は、セキュア消去でパスワードを解除できます。消去する前に、ドライブを USB ポートから取り外して再度接続する必要があります。</translation>
        </message>
        <message>
            <source>WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE</source>
            <translation>警告: デバイス上のデータはすべて失われます</translation>
        </message>
        <message>
            <source>Please enter your password</source>
            <translation>パスワードを入力してください</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>デバイスのロック解除</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected. If you would like to change your password, please click the button below.</source>
            <translation>ポータブル SSD はパスワードで保護されています。パスワードを変更するには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>パスワードの変更</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, changed, removed or checked until the drive is power cycled by removing it from the USB port and reinserting it.</source>
            <translation>ドライブのセキュリティがフリーズしています。ドライブを USB ポートから取り外して再度接続するまで、パスワードの設定、変更、解除、確認はできません。</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>パスワードが拒否されました</translation>
        </message>
        <message>
            <source>hint</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>パスワードが受け入れられました</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>新しいパスワードを設定しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordStringFeedPopUp</name>
        <message>
            <source>Progress</source>
            <translation>進行状況</translation>
        </message>
        <message>
            <source>Configuring Password Protection</source>
            <translation>パスワード保護を設定しています</translation>
        </message>
        <message>
            <source>WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>警告: この処理中はデバイスを取り外さないでください。デバイスが永久に使用できなくなるおそれがあります。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute.</source>
            <translation>Drive Steward がこのデバイスにパスワード保護を設定します。処理には最大 1 分かかることがあります。</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to remove password from your device.</source>
            <translation>Drive Steward がデバイスのパスワードの解除を試みます。</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to unlock your device.</source>
            <translation>Drive Steward がデバイスのロック解除を試みます。</translation>
        </message>
        <message>
            <source>Failed to configure Password Protection. Please contact VEDRIX Customer Support.</source>
            <translation>パスワード保護を設定できませんでした。VEDRIX カスタマーサポートにお問い合わせください。</translation>
        </message>
        <message>
            <source>Device Password Protection setup successfully.</source>
            <translation>デバイスのパスワード保護を設定しました。</translation>
        </message>
        <message>
            <source>Failed to remove password. Checking status of drive....
Window will close if password has been removed</source>
            <translation>パスワードを解除できませんでした。ドライブの状態を確認しています....
パスワードが解除されていればウィンドウは閉じます</translation>
        </message>
        <message>
            <source>Password Protection removed from device.</source>
            <translation>デバイスのパスワード保護を解除しました。</translation>
        </message>
        <message>
            <source>Device unlock failed.</source>
            <translation>デバイスのロックを解除できませんでした。</translation>
        </message>
        <message>
            <source>Device unlocked.</source>
            <translation>デバイスのロックを解除しました。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::RemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>パスワードの解除</translation>
        </message>
        <message>
            <source>Are you sure you want to remove password protection?</source>
            <translation>パスワード保護を解除してもよろしいですか?</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>パスワード:</translation>
        </message>
        <message>
            <source>Password incorrect</source>
            <translation>パスワードが正しくありません</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>パスワードを入力してください</translation>
        </message>
        <message>
            <source>Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to try again.</source>
            <translation>試行回数の上限に達しました。デバイスを USB ポートから取り外して再度接続し、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>セキュア消去</translation>
        </message>
        <message>
            <source>Maximum retries reached. In order to remove the password secure erase could be performed but this will delete all user data. Alternatively power cycle the device to reset password attempts.</source>
            <translation>試行回数の上限に達しました。パスワードを解除するにはセキュア消去を実行できますが、ユーザーデータはすべて削除されます。デバイスの電源を入れ直して試行回数をリセットすることもできます。</translation>
        </message>
        <message>
            <source>CAUTION!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>注意!
 パスワードの試行回数が上限を超えました。
 試行回数をリセットするにはデバイスの電源を入れ直してください。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterPasswordPopUp</name>
        <message>
            <source>Master Password</source>
            <translation>マスターパスワード</translation>
        </message>
        <message>
            <source>Master password is displayed below. </source>
            <translation>マスターパスワードを下に表示します。</translation>
        </message>
        <message>
            <source>If you forget the user and master password the drive will be permanently locked and unusable. </source>
            <translation>ユーザーパスワードとマスターパスワードの両方を忘れると、ドライブは永久にロックされて使用できなくなります。</translation>
        </message>
        <message>
            <source>The master password is required to remove user password.</source>
            <translation>ユーザーパスワードを解除するにはマスターパスワードが必要です。</translation>
        </message>
        <message>
            <source>The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.</source>
            <translation>マスターパスワードは 32 文字です。最初の 12 文字はドライブのシリアル番号、残りの 20 文字は英大文字と英小文字です。</translation>
        </message>
        <message>
            <source>Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>注意: 残りの 20 文字では「I/l」の文字に注意してください。大文字の「i」と小文字の「L」のどちらの可能性もあります。</translation>
        </message>
        <message>
            <source>WARNING! 
The master password will not be displayed again. 
Click close button again after made sure you have saved it.</source>
            <translation>警告! 
マスターパスワードは二度と表示されません。
保存したことを確認してから、もう一度 [閉じる] をクリックしてください。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TCGPasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>パスワードの作成</translation>
        </message>
        <message>
            <source>If you want to change your user password, click the button below.</source>
            <translation>ユーザーパスワードを変更するには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>パスワードの変更</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>パスワードの解除</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>パスワード保護</translation>
        </message>
        <message>
            <source>Please enter your password.&lt;br&gt;&lt;br&gt;If you have forgotten your password, you can reset the device using revert from the Secure Erase tab, &lt;b&gt; but this will erase all your data.&lt;/b&gt;</source>
            <translation>パスワードを入力してください。&lt;br&gt;&lt;br&gt;パスワードを忘れた場合は、[セキュア消去] タブのリバートでデバイスをリセットできます。&lt;b&gt;ただし、データはすべて消去されます。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>デバイスのロック解除</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>ポータブル SSD はパスワードで保護されています。</translation>
        </message>
        <message>
            <source> If you would like to change your password, please click the button below.</source>
            <translation> パスワードを変更するには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> パスワードを解除するには、下のボタンをクリックしてください。</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>試行回数の上限を超えました。ドライブを USB ポートから取り外して再度接続し、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>ポータブル SSD のパスワード設定が不明な状態です。ドライブを USB ポートから取り外して再度接続してください。</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;NOTE: If you want to preserve any data on the device you should copy it off the device before calling Revert Device.&lt;/b&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;注意: デバイス上のデータを残したい場合は、デバイスをリバートする前に別の場所へコピーしてください。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password. Please reconnect your device and use Revert Device to clear any failed passwords before trying to Set Password again.&lt;/b&gt;</source>
            <translation>&lt;b&gt;パスワードを設定できませんでした。デバイスを接続し直し、デバイスのリバートで失敗したパスワードを消去してから、もう一度パスワードを設定してください。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;An owner password is set on your Portable SSD, but locking is not enabled. Use Revert Device on the Secure Erase page to clear it before you set a password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;ポータブル SSD にオーナーパスワードが設定されていますが、ロックは有効になっていません。パスワードを設定する前に、[セキュア消去] ページのデバイスのリバートで消去してください。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A password setup of this drive did not finish. If the drive is still not locked after a power cycle, remove the password you chose for that setup with the button below.</source>
            <translation>このドライブのパスワード設定は完了しませんでした。ドライブを取り外して再度接続してもロックされない場合は、下のボタンでその設定に選んだパスワードを削除してください。</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can reset the device using revert from the Secure Erase page, &lt;b&gt;but this will erase all your data.&lt;/b&gt;</source>
            <translation>ユーザーパスワードを忘れた場合は、[セキュア消去] ページのリバートでデバイスをリセットできます。&lt;b&gt;ただし、データはすべて消去されます。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>ポータブル SSD にはパスワードが設定されておらず、デバイスは現在ロック解除されています。パスワードを設定するには、[パスワードの設定] ボタンをクリックしてロック処理を開始してください。</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it. &lt;br&gt;&lt;br&gt;If you forget your password, you will not be able to recover your data. You will be able to reset the device using revert from the Secure Erase page, but this will erase all your data.</source>
            <translation>注意: デバイスをパスワードでロックすると、そのパスワードなしではポータブル SSD にアクセスできなくなります。&lt;br&gt;&lt;br&gt;パスワードを忘れるとデータは復元できません。[セキュア消去] ページのリバートでデバイスをリセットすることはできますが、データはすべて消去されます。</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>パスワードの設定</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward が必要な実行ファイルにアクセスできません。
ただちに Drive Steward を再インストールしてください。</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>CAUTION: Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>注意: Drive Steward が必要な実行ファイルにアクセスできません。
ただちに Drive Steward を再インストールしてください。</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>パスワードを変更しました。</translation>
        </message>
        <message>
            <source>CAUTION: Password not changed. Check passwords specified.</source>
            <translation>注意: パスワードは変更されていません。入力したパスワードを確認してください。</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not changed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>注意: 試行回数の上限を超えました。パスワードは変更されていません。デバイスの電源を入れ直すと試行回数がリセットされ、再びロックされます。パスワードを忘れた場合は、このデバイスを取り外す前に、残したいデータを別のデバイスにコピーしてください。</translation>
        </message>
        <message>
            <source>CAUTION: Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>注意: パスワードは変更されましたが、解除するにはリバートが必要になる場合があります。</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>注意: 試行回数の上限を超えました。パスワードは変更されましたが、解除するにはリバートが必要になる場合があります。</translation>
        </message>
        <message>
            <source>CAUTION: This will remove password protection from the device.&lt;p&gt;&lt;p&gt;Are you sure you want to continue?</source>
            <translation>注意: デバイスのパスワード保護が解除されます。&lt;p&gt;&lt;p&gt;続行してもよろしいですか?</translation>
        </message>
        <message>
            <source>Password removed.</source>
            <translation>パスワードを解除しました。</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed. Check correct password specified.</source>
            <translation>注意: パスワードは解除されていません。正しいパスワードを入力したか確認してください。</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed completely. Device is unlocked and will require a Revert to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE REVERTING.</source>
            <translation>注意: パスワードは完全には解除されていません。デバイスのロックは解除されていますが、パスワードを完全に解除するにはリバートが必要です。リバートする前に、残したいデータを必ずコピーしてください。</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>注意: 試行回数の上限を超えました。パスワードは解除されていません。デバイスの電源を入れ直すと試行回数がリセットされ、再びロックされます。パスワードを忘れた場合は、このデバイスを取り外す前に、残したいデータを別のデバイスにコピーしてください。</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>新しいパスワードを設定しました</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>パスワードが受け入れられました</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>ファイルシステムを使用できません</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>パスワードが拒否されました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MainWindow</name>
        <message>
            <source>Scanning for devices and status...</source>
            <translation>デバイスと状態をスキャンしています...</translation>
        </message>
        <message>
            <source>Disk Information</source>
            <translation>ディスク情報</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>This program must be run as administrator.</source>
            <translation>このプログラムは管理者として実行する必要があります。</translation>
        </message>
        <message>
            <source>%1 cannot run</source>
            <translation>%1 を実行できません</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>リリースノート</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>ディスク </translation>
        </message>
        <message>
            <source>: </source>
            <translation>：</translation>
        </message>
        <message>
            <source> *</source>
            <translation> *</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>%1 is monitoring your SSDs</source>
            <translation>%1 が SSD を監視しています</translation>
        </message>
        <message>
            <source>No supported drives found</source>
            <translation>サポートされているドライブが見つかりません</translation>
        </message>
        <message>
            <source>Management of QJ355 is not supported on Bootable Drive Steward</source>
            <translation>Bootable Drive Steward では QJ355 の管理はサポートされていません</translation>
        </message>
        <message>
            <source>&amp;Show %1</source>
            <translation>%1 を表示(&amp;S)</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Recently attached SSD storage device is password locked</source>
            <translation>最近接続された SSD ストレージ デバイスはパスワードでロックされています</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>Secure erase interrupted</source>
            <translation>セキュア消去が中断されました</translation>
        </message>
        <message>
            <source>Secure erase record unreadable</source>
            <translation>セキュア消去の記録を読み取れません</translation>
        </message>
        <message>
            <source>The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are asked whether to try the password a secure erase sets.</source>
            <translation>中断されたセキュア消去の記録 %1 を読み取れません (%2)。ロックされた各ドライブについて、セキュア消去が設定するパスワードを試すかどうかを確認します。</translation>
        </message>
        <message>
            <source>Secure erase interrupted?</source>
            <translation>セキュア消去が中断されましたか?</translation>
        </message>
        <message>
            <source>%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the one the erase set.</source>
            <translation>%1 (シリアル番号 %2) はパスワードでロックされています。セキュア消去が中断された場合、そのパスワードは消去が設定したものです。</translation>
        </message>
        <message>
            <source>Try that password now? If the drive has another password, the try uses one of its unlock attempts.</source>
            <translation>今そのパスワードを試しますか? ドライブに別のパスワードが設定されている場合、この試行でロック解除の試行回数を 1 回使います。</translation>
        </message>
        <message>
            <source>Try password</source>
            <translation>パスワードを試す</translation>
        </message>
        <message>
            <source>Do not try</source>
            <translation>試さない</translation>
        </message>
        <message>
            <source>The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive still holds the password the erase had set.</source>
            <translation>%1 (シリアル番号 %2) のセキュア消去は完了前に中断され、ドライブには消去が設定したパスワードが残っています。</translation>
        </message>
        <message>
            <source>The drive is locked: its data cannot be read until it is unlocked.</source>
            <translation>ドライブはロックされています。ロックを解除するまでデータを読み取ることはできません。</translation>
        </message>
        <message>
            <source>The drive will lock at its next start.</source>
            <translation>ドライブは次回の起動時にロックされます。</translation>
        </message>
        <message>
            <source>Finish the erase now, or unlock the drive and remove the password (part of its data may already be erased)? Later asks again at the next start.</source>
            <translation>今すぐ消去を完了しますか、それともドライブのロックを解除してパスワードを削除しますか (データの一部はすでに消去されている可能性があります)?「後で」を選ぶと次回の起動時に再度確認します。</translation>
        </message>
        <message>
            <source>Finish erase</source>
            <translation>消去を完了</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>ロック解除</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>インターフェイス</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>容量</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>健康状態</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>SSD のセンサー温度</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>ホストメモリバッファー</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PopUpHelpWindow</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::Report</name>
        <message>
            <source> Host Report</source>
            <translation> ホストレポート</translation>
        </message>
        <message>
            <source>Host Overview</source>
            <translation>ホストの概要</translation>
        </message>
        <message>
            <source>SSD Overview</source>
            <translation>SSD の概要</translation>
        </message>
        <message>
            <source>Third-party Devices Overview</source>
            <translation>他社製デバイスの概要</translation>
        </message>
        <message>
            <source>Active Alerts</source>
            <translation>アクティブなアラート</translation>
        </message>
        <message>
            <source>Alerts History</source>
            <translation>アラート履歴</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Drive </source>
            <translation>ドライブ </translation>
        </message>
        <message>
            <source>SMART Table</source>
            <translation>SMART テーブル</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>ATTRIBUTE</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>STATUS</source>
            <translation>ステータス</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>値</translation>
        </message>
        <message>
            <source>WORST</source>
            <translation>最悪値</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>しきい値</translation>
        </message>
        <message>
            <source>RAW</source>
            <translation>生データ</translation>
        </message>
        <message>
            <source>Volumes</source>
            <translation>ボリューム</translation>
        </message>
        <message>
            <source>MOUNT POINT       </source>
            <translation>マウントポイント       </translation>
        </message>
        <message>
            <source>TYPE       </source>
            <translation>種類       </translation>
        </message>
        <message>
            <source>ID                </source>
            <translation>ID                </translation>
        </message>
        <message>
            <source>FREE SPACE       </source>
            <translation>空き容量       </translation>
        </message>
        <message>
            <source>TOTAL CAPACITY       </source>
            <translation>総容量       </translation>
        </message>
        <message>
            <source>Namespaces</source>
            <translation>名前空間</translation>
        </message>
        <message>
            <source>NSID    </source>
            <translation>NSID    </translation>
        </message>
        <message>
            <source>Attached    </source>
            <translation>接続済み    </translation>
        </message>
        <message>
            <source>EUID    </source>
            <translation>EUID    </translation>
        </message>
        <message>
            <source>LBAF    </source>
            <translation>LBAF    </translation>
        </message>
        <message>
            <source>Block count    </source>
            <translation>ブロック数    </translation>
        </message>
        <message>
            <source>Block size    </source>
            <translation>ブロックサイズ    </translation>
        </message>
        <message>
            <source>Block utilisation    </source>
            <translation>使用中のブロック    </translation>
        </message>
        <message>
            <source>Drive name    </source>
            <translation>ドライブ名    </translation>
        </message>
        <message>
            <source>Protection information type    </source>
            <translation>保護情報の種類    </translation>
        </message>
        <message>
            <source>Protection information location    </source>
            <translation>保護情報の位置    </translation>
        </message>
        <message>
            <source>Metadata location    </source>
            <translation>メタデータの位置    </translation>
        </message>
        <message>
            <source>Benchmark Result</source>
            <translation>ベンチマーク結果</translation>
        </message>
        <message>
            <source>Device path</source>
            <translation>デバイスのパス</translation>
        </message>
        <message>
            <source>Volume path</source>
            <translation>ボリュームのパス</translation>
        </message>
        <message>
            <source>Timestamp</source>
            <translation>タイムスタンプ</translation>
        </message>
        <message>
            <source>Sequential Read</source>
            <translation>シーケンシャル読み取り</translation>
        </message>
        <message>
            <source>Sequential Write</source>
            <translation>シーケンシャル書き込み</translation>
        </message>
        <message>
            <source>Random Read</source>
            <translation>ランダム読み取り</translation>
        </message>
        <message>
            <source>Random Write</source>
            <translation>ランダム書き込み</translation>
        </message>
        <message>
            <source>Minimum latency</source>
            <translation>最小レイテンシ</translation>
        </message>
        <message>
            <source>Average latency</source>
            <translation>平均レイテンシ</translation>
        </message>
        <message>
            <source>DRIVE</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>    </source>
            <translation>    </translation>
        </message>
        <message>
            <source>SERIAL</source>
            <translation>シリアル</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>TYPE</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>ALERT</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>ACTION</source>
            <translation>アクション</translation>
        </message>
        <message>
            <source>BIOS Info</source>
            <translation>BIOS 情報</translation>
        </message>
        <message>
            <source>Manufacturer Info</source>
            <translation>製造元情報</translation>
        </message>
        <message>
            <source>Memory Info</source>
            <translation>メモリ情報</translation>
        </message>
        <message>
            <source>Motherboard Info</source>
            <translation>マザーボード情報</translation>
        </message>
        <message>
            <source>OS Info</source>
            <translation>OS 情報</translation>
        </message>
        <message>
            <source>Processor Info</source>
            <translation>プロセッサ情報</translation>
        </message>
        <message>
            <source>BIOS Date</source>
            <translation>BIOS の日付</translation>
        </message>
        <message>
            <source>BIOS Mode</source>
            <translation>BIOS モード</translation>
        </message>
        <message>
            <source>BIOS Name</source>
            <translation>BIOS 名</translation>
        </message>
        <message>
            <source>BIOS Version</source>
            <translation>BIOS バージョン</translation>
        </message>
        <message>
            <source>Manufacturer Model</source>
            <translation>製造元のモデル</translation>
        </message>
        <message>
            <source>Manufacturer Name</source>
            <translation>製造元名</translation>
        </message>
        <message>
            <source>System Memory Size</source>
            <translation>システムメモリのサイズ</translation>
        </message>
        <message>
            <source>Motherboard Manufacturer</source>
            <translation>マザーボードの製造元</translation>
        </message>
        <message>
            <source>Motherboard Product</source>
            <translation>マザーボードの製品</translation>
        </message>
        <message>
            <source>Operating System</source>
            <translation>オペレーティングシステム</translation>
        </message>
        <message>
            <source>Operating System Architecture</source>
            <translation>オペレーティングシステムのアーキテクチャ</translation>
        </message>
        <message>
            <source>Operating System Version</source>
            <translation>オペレーティングシステムのバージョン</translation>
        </message>
        <message>
            <source>System Locale</source>
            <translation>システムロケール</translation>
        </message>
        <message>
            <source>User Locale</source>
            <translation>ユーザーロケール</translation>
        </message>
        <message>
            <source>Processor Architecture</source>
            <translation>プロセッサのアーキテクチャ</translation>
        </message>
        <message>
            <source>Processor Description</source>
            <translation>プロセッサの説明</translation>
        </message>
        <message>
            <source>Processor Name</source>
            <translation>プロセッサ名</translation>
        </message>
        <message>
            <source>Processor Number of Cores</source>
            <translation>プロセッサのコア数</translation>
        </message>
        <message>
            <source>Processor Number of Logical Processors</source>
            <translation>論理プロセッサ数</translation>
        </message>
        <message>
            <source>Model Name</source>
            <translation>モデル名</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>容量</translation>
        </message>
        <message>
            <source>Interface Type</source>
            <translation>インターフェースの種類</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>構成 ID</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>ファームウェアのリビジョン</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver Name</source>
            <translation>ドライバー名</translation>
        </message>
        <message>
            <source>Driver Revision</source>
            <translation>ドライバーのリビジョン</translation>
        </message>
        <message>
            <source>HMB Minimum</source>
            <translation>HMB 最小</translation>
        </message>
        <message>
            <source>HMB Preferred</source>
            <translation>HMB 推奨</translation>
        </message>
        <message>
            <source>HMB Allocated</source>
            <translation>HMB 割り当て済み</translation>
        </message>
        <message>
            <source>RAID array name(s)</source>
            <translation>RAID アレイ名</translation>
        </message>
        <message>
            <source>Life Left (Percent)</source>
            <translation>残り寿命 (パーセント)</translation>
        </message>
        <message>
            <source>Temperature Celsius</source>
            <translation>温度 (摂氏)</translation>
        </message>
        <message>
            <source>Power state</source>
            <translation>電源状態</translation>
        </message>
        <message>
            <source>Security Status</source>
            <translation>セキュリティの状態</translation>
        </message>
        <message>
            <source>Other Drives</source>
            <translation>その他のドライブ</translation>
        </message>
        <message>
            <source>Drive :</source>
            <translation>ドライブ :</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemReportGenerator</name>
        <message>
            <source>Generating report</source>
            <translation>レポートを作成しています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSaveReport</name>
        <message>
            <source>Saving report</source>
            <translation>レポートを保存しています</translation>
        </message>
        <message>
            <source>Report saved</source>
            <translation>レポートを保存しました</translation>
        </message>
        <message>
            <source>Failed to save report</source>
            <translation>レポートを保存できませんでした</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSystemDetails</name>
        <message>
            <source>Processing system details...</source>
            <translation>システムの詳細を処理しています...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SystemDetails</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>System Details</source>
            <translation>システムの詳細</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HostReportSaveLogPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will create and save a summary of your system to a zip file which may be requested by VEDRIX Customer Support.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;システムの概要を作成し、VEDRIX カスタマーサポートから求められることがある zip ファイルに保存します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Save package as...</source>
            <translation>パッケージに名前を付けて保存...</translation>
        </message>
        <message>
            <source>Package files (*.zip);;All files (*.*)</source>
            <translation>パッケージファイル (*.zip);;すべてのファイル (*.*)</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>ディスクがいっぱいです</translation>
        </message>
        <message>
            <source>Insufficient disk space</source>
            <translation>ディスクの空き容量が不足しています</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>The host report has not arrived in time. Open this page again to ask for it once more.</source>
            <translation>システムレポートが時間内に届きませんでした。もう一度要求するには、このページを開き直してください。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootmediaErasePane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>This drive cannot be erased from within the operating system</source>
            <translation>このドライブはオペレーティング システム内から消去できません</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the erase on boot</source>
            <translation>起動時に消去を実行する起動可能な USB ドライブを作成できます</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB ドライブ</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>作成</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Bootable media creation in progress</source>
            <translation>起動可能メディアを作成中</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>CAUTION: Everything on the USB drive %1 will be overwritten.&lt;br&gt;When the computer is started from it, the USB bootable media will attempt to erase all user data from %2.&lt;br&gt;</source>
            <translation>注意: USB ドライブ %1 の内容はすべて上書きされます。&lt;br&gt;コンピューターをこのドライブから起動すると、起動可能な USB メディアが %2 のすべてのユーザー データの消去を試みます。&lt;br&gt;</translation>
        </message>
        <message>
            <source>Confirm bootable media creation</source>
            <translation>起動可能メディアの作成の確認</translation>
        </message>
        <message>
            <source>Stopping at the next safe point: a download stops at once, while a write to the USB drive first finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.</source>
            <translation>次の安全な時点で停止します。ダウンロードはすぐに停止しますが、USB ドライブへの書き込みは書き込み中のブロックを終えてから停止します。作成が停止すると、USB ドライブの内容が表示されます。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPell</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the USB drive you wish to use and then click the Create button.&lt;/p&gt;&lt;p&gt;This will download the Bootable Drive Steward image and write it to the selected USB drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用する USB ドライブを選択し、[作成] をクリックしてください。&lt;/p&gt;&lt;p&gt;Bootable Drive Steward のイメージをダウンロードし、選択した USB ドライブに書き込みます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>参照</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>作成</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPellPane</name>
        <message>
            <source>Cache bootable image for faster creation in future</source>
            <translation>次回以降すばやく作成できるように起動イメージを保存する</translation>
        </message>
        <message>
            <source>Bootable Drive Steward</source>
            <translation>Bootable Drive Steward</translation>
        </message>
        <message>
            <source>Image Files (*.dmg)</source>
            <translation>イメージ ファイル (*.dmg)</translation>
        </message>
        <message>
            <source>CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data and we recommend you back up important and necessary data before update. 
Are you sure you want to continue?  Press OK to start.</source>
            <translation>注意: USB ドライブ %1 の内容は上書きされます。すべてのデータが失われるため、事前に重要なデータをバックアップすることをお勧めします。
続行しますか?  開始するには [OK] を押してください。</translation>
        </message>
        <message>
            <source>Confirm overwriting the USB drive</source>
            <translation>USB ドライブの上書きの確認</translation>
        </message>
        <message>
            <source>Aborted</source>
            <translation>中止しました</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Creating %1</source>
            <translation>%1 を作成中</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateMedia</name>
        <message>
            <source>Creating bootable media</source>
            <translation>起動可能メディアを作成中</translation>
        </message>
        <message>
            <source>Failed to create bootable media</source>
            <translation>起動可能メディアを作成できませんでした</translation>
        </message>
        <message>
            <source>Bootable media created successfully</source>
            <translation>起動可能メディアが正常に作成されました</translation>
        </message>
        <message>
            <source>Bootable media creation stopped. The USB drive was not changed.</source>
            <translation>ブータブルメディアの作成を停止しました。USB ドライブは変更されていません。</translation>
        </message>
        <message>
            <source>Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten and it cannot start the computer. Create the media again before using it.</source>
            <translation>USB ドライブへの書き込み中にブータブルメディアの作成を停止しました。以前の内容は一部上書きされ、このドライブからコンピューターを起動することはできません。使用する前にメディアを作成し直してください。</translation>
        </message>
        <message>
            <source>Bootable media creation stopped after the boot image was written: the USB drive starts the computer but changes no drive.</source>
            <translation>ブートイメージの書き込み後にブータブルメディアの作成を停止しました。USB ドライブからコンピューターは起動しますが、どのドライブも変更されません。</translation>
        </message>
        <message>
            <source>The bootable media were complete before the stop could take effect: starting the computer from the USB drive carries them out.</source>
            <translation>停止が有効になる前にブータブルメディアは完成していました。USB ドライブからコンピューターを起動すると実行されます。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateBootableSSDPell</name>
        <message>
            <source>Creating %1</source>
            <translation>%1 を作成中</translation>
        </message>
        <message>
            <source>%1 aborted by user</source>
            <translation>%1 はユーザーによって中止されました</translation>
        </message>
        <message>
            <source>Failed to create %1</source>
            <translation>%1 を作成できませんでした</translation>
        </message>
        <message>
            <source>%1 created successfully</source>
            <translation>%1 が正常に作成されました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ShutdownRestartCommon</name>
        <message>
            <source>Complete the update</source>
            <translation>更新の完了</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be shut down</source>
            <translation>この更新を完了するには、このコンピューターをシャットダウンする必要があります</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be restarted</source>
            <translation>この更新を完了するには、このコンピューターを再起動する必要があります</translation>
        </message>
        <message>
            <source>Shut down now</source>
            <translation>今すぐシャットダウン</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>今すぐ再起動</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>Update pending</source>
            <translation>更新は保留中です</translation>
        </message>
        <message>
            <source>To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>後で更新を完了するには、再起動ではなく、システムを完全にシャットダウンする必要があります。</translation>
        </message>
        <message>
            <source>The current user has insufficient privileges to perform the operation</source>
            <translation>現在のユーザーには、この操作を実行する権限がありません</translation>
        </message>
        <message>
            <source>
To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>
後で更新を完了するには、再起動ではなく、システムを完全にシャットダウンする必要があります。</translation>
        </message>
        <message>
            <source>
To complete the update later, a restart is required.</source>
            <translation>
後で更新を完了するには、再起動が必要です。</translation>
        </message>
        <message>
            <source>Shut down request failed</source>
            <translation>シャットダウン要求に失敗しました</translation>
        </message>
        <message>
            <source>Restart request failed</source>
            <translation>再起動要求に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InstallPellWindow</name>
        <message>
            <source>Dialog</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>ダウンロード完了</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>インストール</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Install latest %1 version</source>
            <translation>%1 の最新バージョンをインストール</translation>
        </message>
        <message>
            <source>New version of </source>
            <translation>新しいバージョン: </translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>任意の</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推奨の</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>重要な</translation>
        </message>
        <message>
            <source>WARNING: Clicking the 'Install' button will close this instance of %1 during the install process</source>
            <translation>警告: [インストール] ボタンをクリックすると、インストール中にこの %1 が終了します</translation>
        </message>
        <message>
            <source>%1 update to %2 available</source>
            <translation>%1更新 %2 を利用できます</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>リリースノート</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePellPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>available</source>
            <translation>利用可能</translation>
        </message>
        <message>
            <source>Update Drive Steward</source>
            <translation>Drive Steward を更新</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 を利用できます</translation>
        </message>
        <message>
            <source>Unable to Check</source>
            <translation>確認できません</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdateTools</name>
        <message>
            <source>Updating Driver</source>
            <translation>ドライバーを更新しています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdate</name>
        <message>
            <source>Updating Driver</source>
            <translation>ドライバーを更新しています</translation>
        </message>
        <message>
            <source>Updating firmware on SSD</source>
            <translation>SSD のファームウェアを更新しています</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>更新に失敗しました</translation>
        </message>
        <message>
            <source>Update programmed successfully</source>
            <translation>更新は正常に書き込まれました</translation>
        </message>
        <message>
            <source>Update requires that you shut down your system in order to complete</source>
            <translation>更新を完了するには、システムをシャットダウンする必要があります</translation>
        </message>
        <message>
            <source>
Another update is available after you shut down your system.</source>
            <translation>
システムのシャットダウン後に、別の更新を利用できます。</translation>
        </message>
        <message>
            <source>Update requires reboot in order to complete</source>
            <translation>更新を完了するには再起動が必要です</translation>
        </message>
        <message>
            <source>
Another update is available after reboot.</source>
            <translation>
再起動後に、別の更新を利用できます。</translation>
        </message>
        <message>
            <source>Update requires device power cycle in order to complete</source>
            <translation>更新を完了するには、デバイスの電源を入れ直す必要があります</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ContactUs</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Visit the VEDRIX Customer Support website</source>
            <translation>VEDRIX カスタマーサポートの Web サイトを開く</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorCategory</name>
        <message>
            <source>Unknown win32 error</source>
            <translation>不明な Win32 エラー</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QFileErrorCategoryImpl</name>
        <message>
            <source>No error</source>
            <translation>エラーなし</translation>
        </message>
        <message>
            <source>File read error</source>
            <translation>ファイルの読み取りエラー</translation>
        </message>
        <message>
            <source>File write error</source>
            <translation>ファイルの書き込みエラー</translation>
        </message>
        <message>
            <source>Fatal file error</source>
            <translation>致命的なファイルエラー</translation>
        </message>
        <message>
            <source>File Resource error</source>
            <translation>ファイルのリソースエラー</translation>
        </message>
        <message>
            <source>File open error</source>
            <translation>ファイルを開く際のエラー</translation>
        </message>
        <message>
            <source>File abort error</source>
            <translation>ファイル操作が中止されました</translation>
        </message>
        <message>
            <source>File timeout error</source>
            <translation>ファイル操作がタイムアウトしました</translation>
        </message>
        <message>
            <source>File remove error</source>
            <translation>ファイルの削除エラー</translation>
        </message>
        <message>
            <source>File rename error</source>
            <translation>ファイル名の変更エラー</translation>
        </message>
        <message>
            <source>File Position error</source>
            <translation>ファイル位置のエラー</translation>
        </message>
        <message>
            <source>File resize error</source>
            <translation>ファイルサイズの変更エラー</translation>
        </message>
        <message>
            <source>File permissions error</source>
            <translation>ファイルのアクセス許可エラー</translation>
        </message>
        <message>
            <source>File copy error</source>
            <translation>ファイルのコピーエラー</translation>
        </message>
        <message>
            <source>Unspecified file error</source>
            <translation>不明なファイルエラー</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;The current version of Drive Steward is shown here. If an update is available this will also be displayed here.</source>
            <translation>&lt;h2&gt;バージョン情報&lt;/h2&gt;&lt;p&gt;Drive Steward の現在のバージョンが表示されます。更新が利用可能な場合は、ここにも表示されます。</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>お問い合わせ</translation>
        </message>
        <message>
            <source>Save Support Package</source>
            <translation>サポートパッケージの保存</translation>
        </message>
        <message>
            <source>Drive Steward version: </source>
            <translation>Drive Steward バージョン: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPopUp</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>nvmehint</source>
            <translation>nvmehint</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 Alphanumeric characters)</source>
            <translation>新しいパスワードを入力してください (英数字 8～32 文字)</translation>
        </message>
        <message>
            <source>Enter your new password (4-32 Alphanumeric characters)</source>
            <translation>新しいパスワードを入力してください (英数字 4～32 文字)</translation>
        </message>
        <message>
            <source>          Password Incorrect          </source>
            <translation>          パスワードが正しくありません          </translation>
        </message>
        <message>
            <source>          Device Unlocked            </source>
            <translation>          デバイスのロックを解除しました            </translation>
        </message>
        <message>
            <source>Device Password Protected</source>
            <translation>デバイスはパスワードで保護されています</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;パスワードを設定できませんでした。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. You should reconfigure your password.</source>
            <translation>ポータブル SSD はパスワードで保護されていません。パスワードを設定し直してください。</translation>
        </message>
        <message>
            <source>Your Portable SSD file system is not accessible.
Occasionally data may still be inaccessible following unlock.
If this occurs, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>ポータブル SSD のファイルシステムにアクセスできません。
ロック解除後もデータにアクセスできない場合があります。
その場合は、ドライブを USB ポートから取り外して差し直し、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Password too short</source>
            <translation>パスワードが短すぎます</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>パスワードが一致しません</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;New Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;新しいパスワード&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirm&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;確認&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Password Hint&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;パスワードのヒント&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Passwords do not match&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;パスワードが一致しません&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDDetails</name>
        <message>
            <source>Value</source>
            <translation>値</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>SSD Details </source>
            <translation>SSD の詳細 </translation>
        </message>
        <message>
            <source>Model</source>
            <translation>モデル</translation>
        </message>
        <message>
            <source>Formatted capacity</source>
            <translation>フォーマット後の容量</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Raw capacity</source>
            <translation>物理容量</translation>
        </message>
        <message>
            <source>Interface type</source>
            <translation>インターフェイスの種類</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>構成 ID</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>シリアル番号</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>ファームウェアのバージョン</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translation>ドライバー名</translation>
        </message>
        <message>
            <source>Driver version</source>
            <translation>ドライバーのバージョン</translation>
        </message>
        <message>
            <source>RAID array names</source>
            <translation>RAID アレイ名</translation>
        </message>
        <message>
            <source>Lifetime remaining</source>
            <translation>残り寿命</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>温度</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SettingsPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Verbose logging</source>
            <translation>詳細ログ</translation>
        </message>
        <message>
            <source>Run Drive Steward in background when GUI closed</source>
            <translation>画面を閉じた後も Drive Steward をバックグラウンドで実行する</translation>
        </message>
        <message>
            <source>Run automatically at login</source>
            <translation>ログオン時に自動的に起動する</translation>
        </message>
        <message>
            <source>English</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>監視</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>ログ</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>To run at startup, install into Program Files</source>
            <translation>ログオン時に起動するには Program Files にインストールしてください</translation>
        </message>
        <message>
            <source>Restart %1</source>
            <translation>%1 の再起動</translation>
        </message>
        <message>
            <source>Do you wish to restart using the selected language?&lt;br&gt;&lt;br&gt;Press OK to restart %1</source>
            <translation>選択した言語で再起動しますか?&lt;br&gt;&lt;br&gt;OK を押すと %1 を再起動します</translation>
        </message>
        <message>
            <source>Could not change the setting: %1</source>
            <translation>設定を変更できませんでした: %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ActiveAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>These alerts are currently raised against all SSDs.</source>
            <translation>現在、すべての SSD に対してこれらのアラートが発生しています。</translation>
        </message>
        <message>
            <source>These alerts are currently raised against this SSD.</source>
            <translation>現在、この SSD に対してこれらのアラートが発生しています。</translation>
        </message>
        <message>
            <source>No active alerts</source>
            <translation>アクティブなアラートはありません</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>VEDRIX カスタマー サポートに問い合わせる</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Active alerts</source>
            <translation>アクティブなアラート</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsHistoryPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against all SSDs.</source>
            <translation>これらのアラートは、以前すべての SSD に対して発生しました。</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against this SSD.</source>
            <translation>これらのアラートは、以前この SSD に対して発生しました。</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>ドライブ</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>アラート</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>No previous alerts</source>
            <translation>以前のアラートはありません</translation>
        </message>
        <message>
            <source>Alert history</source>
            <translation>アラート履歴</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsSummaryPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Manage Password</source>
            <translation>パスワードの管理</translation>
        </message>
        <message>
            <source>Loading alerts .....</source>
            <translation>アラートを読み込んでいます .....</translation>
        </message>
        <message>
            <source>    Alert Detail   </source>
            <translation>    アラートの詳細   </translation>
        </message>
        <message>
            <source>    Action  </source>
            <translation>    操作  </translation>
        </message>
        <message>
            <source>There are no alerts</source>
            <translation>アラートはありません</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>VEDRIX カスタマー サポートに問い合わせる</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>パスワードの作成</translation>
        </message>
        <message>
            <source>Device has no password protection</source>
            <translation>デバイスはパスワードで保護されていません</translation>
        </message>
        <message>
            <source>Device is password protected</source>
            <translation>デバイスはパスワードで保護されています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>View Alerts ( </source>
            <translation>アラートを表示 ( </translation>
        </message>
        <message>
            <source>Loading Alerts ...</source>
            <translation>アラートを読み込んでいます ...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewLockedDrivePane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>デバイスのロック解除</translation>
        </message>
        <message>
            <source>View locked device</source>
            <translation>ロックされたデバイスを表示</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDSystemTrayIcon</name>
        <message>
            <source>Alert!</source>
            <translation>アラート!</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>更新を利用できます</translation>
        </message>
        <message>
            <source>New firmware revision %1 available for %2</source>
            <translation>%2 の新しいファームウェア リビジョン %1 を利用できます</translation>
        </message>
        <message>
            <source>New driver %1 available for %2</source>
            <translation>%2 の新しいドライバー %1 を利用できます</translation>
        </message>
        <message>
            <source>Version %1 of %2 available</source>
            <translation>%2 のバージョン %1 を利用できます</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Alerts&lt;/h2&gt;&lt;p&gt;The SMART values of every drive are checked every minute while the window is shown, and every five minutes while the program runs in the notification area. A value that crosses its limit raises an alert against the drive.&lt;/p&gt;&lt;p&gt;Active alerts are listed newest first. Press Dismiss to move an alert to the history; temperature alerts end by themselves when the drive cools.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;アラート&lt;/h2&gt;&lt;p&gt;各ドライブの SMART 値は、ウィンドウの表示中は 1 分ごとに、プログラムが通知領域で動作している間は 5 分ごとに確認されます。値が限度を超えると、そのドライブに対してアラートが発生します。&lt;/p&gt;&lt;p&gt;アクティブなアラートは新しい順に表示されます。[閉じる] を押すとアラートが履歴に移ります。温度のアラートはドライブの温度が下がると自動的に終了します。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Firmware Update&lt;/h2&gt;&lt;p&gt;Shows the firmware version installed on the drive and whether the update server offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power cycle.&lt;/p&gt;&lt;p&gt;Choose where the update comes from: &lt;b&gt;Update from Web&lt;/b&gt; (the update server) or &lt;b&gt;Update from File&lt;/b&gt; (a firmware file or package supplied by VEDRIX Customer Support). Click &lt;b&gt;Update&lt;/b&gt; and confirm; do not power off the computer or remove the drive until the update is complete.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;ファームウェアの更新&lt;/h2&gt;&lt;p&gt;ドライブにインストールされているファームウェアのバージョンと、更新サーバーがより新しいバージョンを提供しているかどうかを表示します。赤い点は更新を利用できること、緑の点はドライブが最新であること、黄色の点は応答がまだないか、更新が再起動、シャットダウン、または電源の入れ直しを待っていることを示します。&lt;/p&gt;&lt;p&gt;更新の入手元を選択します: &lt;b&gt;Web から更新&lt;/b&gt; (更新サーバー) または &lt;b&gt;ファイルから更新&lt;/b&gt; (VEDRIX カスタマー サポートから提供されたファームウェア ファイルまたはパッケージ)。&lt;b&gt;更新&lt;/b&gt; をクリックして確認します。更新が完了するまで、コンピューターの電源を切ったり、ドライブを取り外したりしないでください。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Update Classification&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: the update brings improvements that most users do not need.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommended&lt;/b&gt;: the update is advised for every user of the drive.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Important&lt;/b&gt;: the update mends a fault that may affect the drive's data or operation; install it as soon as possible.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;更新の分類&lt;/h2&gt;&lt;p&gt;&lt;b&gt;任意&lt;/b&gt;: ほとんどのユーザーには必要のない改善を含む更新です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;推奨&lt;/b&gt;: ドライブのすべてのユーザーにお勧めする更新です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;重要&lt;/b&gt;: ドライブのデータや動作に影響する可能性のある不具合を修正する更新です。できるだけ早くインストールしてください。&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryFirmwareUpdates</name>
        <message>
            <source>Querying firmware updates</source>
            <translation>ファームウェアの更新を確認しています</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>確認できません</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>問い合わせに失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::VantorDownloadQuery</name>
        <message>
            <source>Searching for updates</source>
            <translation>更新を検索しています</translation>
        </message>
        <message>
            <source>Query failed</source>
            <translation>問い合わせに失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryToolsUpdates</name>
        <message>
            <source>Querying tools updates</source>
            <translation>プログラムの更新を確認しています</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>確認できません</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>問い合わせに失敗しました</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryAllUpdates</name>
        <message>
            <source>Querying updates for all devices</source>
            <translation>すべてのデバイスの更新を確認しています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckUpdateFile</name>
        <message>
            <source>Checking file</source>
            <translation>ファイルを確認しています</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemGetUpdateFromLocation</name>
        <message>
            <source>Download from location</source>
            <translation>指定場所からのダウンロード</translation>
        </message>
        <message>
            <source>Retrieved update image from location</source>
            <translation>指定場所から更新イメージを取得しました</translation>
        </message>
        <message>
            <source>Failed to retrieved update image from location</source>
            <translation>指定場所から更新イメージを取得できませんでした</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ReleaseNotes</name>
        <message>
            <source>Optional</source>
            <translation>任意</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推奨</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>重要</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePane</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Current Version:</source>
            <translation>現在のバージョン:</translation>
        </message>
        <message>
            <source>View release notes</source>
            <translation>リリースノートを表示</translation>
        </message>
        <message>
            <source>Click to view the relevant release notes.</source>
            <translation>クリックすると該当するリリースノートを表示します。</translation>
        </message>
        <message>
            <source>This is a system drive that cannot be updated from within the operating system</source>
            <translation>これはオペレーティング システム内からは更新できないシステム ドライブです</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the update on boot</source>
            <translation>起動時に更新を実行する起動可能な USB ドライブを作成できます</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB ドライブ</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>ファームウェアの更新</translation>
        </message>
        <message>
            <source>No update information is available for this drive</source>
            <translation>このドライブの更新情報はありません</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>確認しています...</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>最新</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 を利用できます</translation>
        </message>
        <message>
            <source>Shut down required</source>
            <translation>シャットダウンが必要です</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>再起動が必要です</translation>
        </message>
        <message>
            <source>Shut down</source>
            <translation>シャットダウン</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Power cycle device</source>
            <translation>デバイスの電源を入れ直してください</translation>
        </message>
        <message>
            <source>Power cycle disk</source>
            <translation>ディスクの電源を入れ直してください</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>ダウンロード済み</translation>
        </message>
        <message>
            <source>Update from Web</source>
            <translation>Web から更新</translation>
        </message>
        <message>
            <source>Update from File</source>
            <translation>ファイルから更新</translation>
        </message>
        <message>
            <source>Update from Location</source>
            <translation>指定場所から更新</translation>
        </message>
        <message>
            <source>Network not available</source>
            <translation>ネットワークを利用できません</translation>
        </message>
        <message>
            <source>Unable to update from a location as the network connection has failed</source>
            <translation>ネットワーク接続に失敗したため、指定場所から更新できません</translation>
        </message>
        <message>
            <source>Update from server location</source>
            <translation>サーバー上の場所から更新</translation>
        </message>
        <message>
            <source>Enter location specified by VEDRIX Customer Support</source>
            <translation>VEDRIX カスタマー サポートから指定された場所を入力してください</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and necessary data before updating the Firmware. Do not power off your system until the operation is complete. Are you sure you want to continue?  Press OK to start update.</source>
            <translation>注意: ファームウェアの更新によってすべてのデータが失われる可能性があります。ファームウェアを更新する前に、重要で必要なデータをバックアップすることをお勧めします。操作が完了するまでシステムの電源を切らないでください。続行しますか?  OK を押すと更新を開始します。</translation>
        </message>
        <message>
            <source>Destructive Update</source>
            <translation>データが消去される更新</translation>
        </message>
        <message>
            <source>CAUTION: Upgrade results in loss of ALL data and we recommend you back up important and necessary data before the upgrade. Are you sure you want to continue?</source>
            <translation>注意: この更新によってすべてのデータが失われます。更新の前に、重要で必要なデータをバックアップすることをお勧めします。続行しますか?</translation>
        </message>
        <message>
            <source>Confirm downgrade</source>
            <translation>ダウングレードの確認</translation>
        </message>
        <message>
            <source>CAUTION: The Firmware will be downgraded from current version %1 to version %2.</source>
            <translation>注意: ファームウェアは現在のバージョン %1 からバージョン %2 にダウングレードされます。</translation>
        </message>
        <message>
            <source> Do you still want to downgrade?</source>
            <translation> それでもダウングレードしますか?</translation>
        </message>
        <message>
            <source>Confirm Firmware Update</source>
            <translation>ファームウェア更新の確認</translation>
        </message>
        <message>
            <source>Caution: A successful firmware update may cause the device to power cycle. &lt;br&gt;&lt;br&gt;If your device is password protected, this may potentially lock the drive, so that a password will be required to unlock the updated drive.</source>
            <translation>注意: ファームウェアの更新が成功すると、デバイスの電源が入れ直されることがあります。&lt;br&gt;&lt;br&gt;デバイスがパスワードで保護されている場合、ドライブがロックされ、更新後のドライブのロック解除にパスワードが必要になることがあります。</translation>
        </message>
        <message>
            <source>Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20.</source>
            <translation>エラー: Drive Steward は、バージョン 20 より前の Intel® RST ドライバーを使用する NVMe SSD のファームウェア更新をサポートしていません。</translation>
        </message>
        <message>
            <source>Unable to process file</source>
            <translation>ファイルを処理できません</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>エラー: </translation>
        </message>
        <message>
            <source>Please select a package supplied by VEDRIX Customer Support</source>
            <translation>VEDRIX カスタマー サポートから提供されたパッケージを選択してください</translation>
        </message>
        <message>
            <source>binary files(*.bin);;All files (*);;Package files (*.pkg)</source>
            <translation>バイナリ ファイル (*.bin);;すべてのファイル (*);;パッケージ ファイル (*.pkg)</translation>
        </message>
        <message>
            <source>Firmware Download Complete</source>
            <translation>ファームウェアのダウンロード完了</translation>
        </message>
        <message>
            <source>Power cycle device, by removing from USB port and reinserting.</source>
            <translation>USB ポートから取り外して再度差し込み、デバイスの電源を入れ直してください。</translation>
        </message>
        <message>
            <source>A restart is required for the update to complete.</source>
            <translation>更新を完了するには再起動が必要です。</translation>
        </message>
        <message>
            <source>Firmware Download complete</source>
            <translation>ファームウェアのダウンロード完了</translation>
        </message>
        <message>
            <source>The attempt to get update from location failed</source>
            <translation>指定場所から更新を取得できませんでした</translation>
        </message>
        <message>
            <source>Refresh the list of USB drives</source>
            <translation>USB ドライブの一覧を更新</translation>
        </message>
        <message>
            <source>Update source</source>
            <translation>更新元</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SedutilFailureText</name>
        <message>
            <source>The drive did not accept the password.</source>
            <translation>ドライブはパスワードを受け付けませんでした。</translation>
        </message>
        <message>
            <source>The drive is busy with another security session. Try again in a moment.</source>
            <translation>ドライブは別のセキュリティセッションを処理中です。しばらくしてからもう一度お試しください。</translation>
        </message>
        <message>
            <source>The drive's security functions failed. Power cycle the drive and try again.</source>
            <translation>ドライブのセキュリティ機能が失敗しました。ドライブの電源を入れ直してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The drive's security functions are disabled.</source>
            <translation>ドライブのセキュリティ機能は無効になっています。</translation>
        </message>
        <message>
            <source>The drive's security functions are frozen. Power cycle the drive and try again.</source>
            <translation>ドライブのセキュリティ機能がフリーズしています。ドライブの電源を入れ直してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The drive has no free security session. Power cycle the drive and try again.</source>
            <translation>ドライブに空きのセキュリティセッションがありません。ドライブの電源を入れ直してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The drive refused a value of the command.</source>
            <translation>ドライブはコマンドの値を拒否しました。</translation>
        </message>
        <message>
            <source>The drive could not complete the change. Power cycle the drive and try again.</source>
            <translation>ドライブは変更を完了できませんでした。ドライブの電源を入れ直してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Too many wrong passwords. Power cycle the drive to try again.</source>
            <translation>誤ったパスワードが多すぎます。もう一度試すには、ドライブの電源を入れ直してください。</translation>
        </message>
        <message>
            <source>The drive refused the command.</source>
            <translation>ドライブはコマンドを拒否しました。</translation>
        </message>
        <message>
            <source>Drive's answer (%1, status %2): %3</source>
            <translation>ドライブの応答 (%1、ステータス %2): %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AtaFailureText</name>
        <message>
            <source>interface CRC error: check the drive's cable and connection</source>
            <translation>インターフェイスの CRC エラー: ドライブのケーブルと接続を確認してください</translation>
        </message>
        <message>
            <source>data the drive cannot read</source>
            <translation>ドライブが読み取れないデータ</translation>
        </message>
        <message>
            <source>address not found</source>
            <translation>アドレスが見つかりません</translation>
        </message>
        <message>
            <source>the drive refused the command</source>
            <translation>ドライブがコマンドを拒否しました</translation>
        </message>
        <message>
            <source>the drive reported an error</source>
            <translation>ドライブがエラーを報告しました</translation>
        </message>
        <message>
            <source>ATA error %1 on command %2: %3</source>
            <translation>コマンド %2 で ATA エラー %1: %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockInterruptedErase</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>SSD のロックを解除しています</translation>
        </message>
        <message>
            <source>The drive did not accept the password the interrupted erase had set. Run the secure erase again to finish it</source>
            <translation>ドライブは中断された消去が設定したパスワードを受け付けませんでした。セキュア消去をもう一度実行して完了してください</translation>
        </message>
        <message>
            <source>Drive unlocked</source>
            <translation>ドライブのロックを解除しました</translation>
        </message>
        <message>
            <source>The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of the drive's data may be erased.</source>
            <translation>ドライブのロックが解除され、消去が設定したパスワードはなくなりました。消去は完了していません。ドライブのデータの一部が消去されている可能性があります。</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckErasePassword</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>SSD のロックを解除しています</translation>
        </message>
        <message>
            <source>The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it keeps its own password.</source>
            <translation>ドライブはセキュア消去が設定するパスワードを受け付けませんでした。消去は中断されておらず、ドライブは独自のパスワードを保持しています。</translation>
        </message>
    </context>
    <context>
        <name>qel::zazorucore</name>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>I/O control request failed</source>
            <translation>I/O 制御要求に失敗しました</translation>
        </message>
        <message>
            <source>SCSI command/transport failed</source>
            <translation>SCSI コマンドまたは転送に失敗しました</translation>
        </message>
        <message>
            <source>Device is not supported</source>
            <translation>デバイスはサポートされていません</translation>
        </message>
        <message>
            <source>Operation not supported by device</source>
            <translation>この操作はデバイスでサポートされていません</translation>
        </message>
        <message>
            <source>Device is not supported. Tool update required</source>
            <translation>デバイスはサポートされていません。ツールの更新が必要です</translation>
        </message>
        <message>
            <source>Firmware Invalid</source>
            <translation>ファームウェアが無効です</translation>
        </message>
        <message>
            <source>Drive firmware too old</source>
            <translation>ドライブのファームウェアが古すぎます</translation>
        </message>
        <message>
            <source>Could not connect to drive</source>
            <translation>ドライブに接続できませんでした</translation>
        </message>
        <message>
            <source>Drive is locked</source>
            <translation>ドライブはロックされています</translation>
        </message>
        <message>
            <source>Drive is frozen</source>
            <translation>ドライブはフリーズしています</translation>
        </message>
        <message>
            <source>Drive does not support security feature set</source>
            <translation>ドライブはセキュリティ機能セットをサポートしていません</translation>
        </message>
        <message>
            <source>Diag relock error</source>
            <translation>診断後の再ロックでエラーが発生しました</translation>
        </message>
        <message>
            <source>SCT parse error</source>
            <translation>SCT データの解析エラー</translation>
        </message>
        <message>
            <source>ATA command rejected by driver or operating system</source>
            <translation>ATA コマンドがドライバーまたはオペレーティング システムによって拒否されました</translation>
        </message>
        <message>
            <source>ATA error</source>
            <translation>ATA エラー</translation>
        </message>
        <message>
            <source>Diagnostic test failed</source>
            <translation>診断テストに失敗しました</translation>
        </message>
        <message>
            <source>Invalid device specified</source>
            <translation>無効なデバイスが指定されました</translation>
        </message>
        <message>
            <source>Failed to query path for device</source>
            <translation>デバイスのパスを取得できませんでした</translation>
        </message>
        <message>
            <source>Unspecified operation failed</source>
            <translation>詳細不明の操作に失敗しました</translation>
        </message>
        <message>
            <source>Device search failed</source>
            <translation>デバイスの検索に失敗しました</translation>
        </message>
        <message>
            <source>Unrecognised argument</source>
            <translation>認識できない引数です</translation>
        </message>
        <message>
            <source>drive attribute not available</source>
            <translation>ドライブの属性を取得できません</translation>
        </message>
        <message>
            <source>too much data for operation</source>
            <translation>操作に対してデータが多すぎます</translation>
        </message>
        <message>
            <source>invalid data size for operation</source>
            <translation>操作に対するデータ サイズが無効です</translation>
        </message>
        <message>
            <source>filesystem not supported</source>
            <translation>ファイル システムはサポートされていません</translation>
        </message>
        <message>
            <source>Invalid LBA Format</source>
            <translation>LBA フォーマットが無効です</translation>
        </message>
        <message>
            <source>Unrecognised namespace ID</source>
            <translation>認識できない名前空間 ID です</translation>
        </message>
        <message>
            <source>Command rejected by device</source>
            <translation>コマンドがデバイスによって拒否されました</translation>
        </message>
        <message>
            <source>Device is not using a supported driver</source>
            <translation>デバイスはサポートされているドライバーを使用していません</translation>
        </message>
        <message>
            <source>TRIM disabled by Operating system</source>
            <translation>TRIM はオペレーティング システムによって無効にされています</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>レジストリ操作に失敗しました</translation>
        </message>
        <message>
            <source>SMART is disabled on device</source>
            <translation>デバイスで SMART が無効になっています</translation>
        </message>
        <message>
            <source>Unsupported operation when part of RAID set</source>
            <translation>RAID セットに含まれている場合、この操作はサポートされていません</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>この操作はオペレーティング システムでサポートされていません</translation>
        </message>
        <message>
            <source>No filesystems mounted on device</source>
            <translation>デバイスにマウントされたファイル システムがありません</translation>
        </message>
        <message>
            <source>Invalid function</source>
            <translation>無効な機能です</translation>
        </message>
        <message>
            <source>Namespace not visible</source>
            <translation>名前空間が認識されていません</translation>
        </message>
        <message>
            <source>Namespace is detached</source>
            <translation>名前空間は切断されています</translation>
        </message>
        <message>
            <source>Invalid authentication key</source>
            <translation>認証キーが無効です</translation>
        </message>
        <message>
            <source>Invalid authentication state</source>
            <translation>認証状態が無効です</translation>
        </message>
        <message>
            <source>Namespace is already attached</source>
            <translation>名前空間はすでに接続されています</translation>
        </message>
        <message>
            <source>Insufficient privileges for operation</source>
            <translation>この操作を実行する権限がありません</translation>
        </message>
        <message>
            <source>Operation not supported: drive in use</source>
            <translation>この操作はサポートされていません: ドライブは使用中です</translation>
        </message>
        <message>
            <source>No data available</source>
            <translation>利用できるデータがありません</translation>
        </message>
        <message>
            <source>unable to prettify Firmware revision</source>
            <translation>ファームウェア リビジョンを整形できませんでした</translation>
        </message>
        <message>
            <source>Drive has exceeded password retries. A power cycle is required to reset count.</source>
            <translation>ドライブのパスワード試行回数が上限を超えました。回数をリセットするには電源を入れ直す必要があります。</translation>
        </message>
        <message>
            <source>Successful completion</source>
            <translation>正常に完了しました</translation>
        </message>
        <message>
            <source>Invalid command opcode</source>
            <translation>コマンドのオペコードが無効です</translation>
        </message>
        <message>
            <source>Invalid field in command</source>
            <translation>コマンドに無効なフィールドがあります</translation>
        </message>
        <message>
            <source>Command ID conflict</source>
            <translation>コマンド ID が競合しています</translation>
        </message>
        <message>
            <source>Data transfer error</source>
            <translation>データ転送エラー</translation>
        </message>
        <message>
            <source>Commands aborted due to power loss notification</source>
            <translation>電源喪失の通知によりコマンドが中止されました</translation>
        </message>
        <message>
            <source>Internal device error</source>
            <translation>デバイスの内部エラー</translation>
        </message>
        <message>
            <source>Command abort requested</source>
            <translation>コマンドの中止が要求されました</translation>
        </message>
        <message>
            <source>Command aborted due to submission queue deletion</source>
            <translation>サブミッション キューの削除によりコマンドが中止されました</translation>
        </message>
        <message>
            <source>Command aborted due to failed fused command</source>
            <translation>融合コマンドの失敗によりコマンドが中止されました</translation>
        </message>
        <message>
            <source>Command aborted due to missing fused command</source>
            <translation>融合コマンドがないためコマンドが中止されました</translation>
        </message>
        <message>
            <source>Invalid namespace or format</source>
            <translation>名前空間またはフォーマットが無効です</translation>
        </message>
        <message>
            <source>Command sequence error</source>
            <translation>コマンド シーケンス エラー</translation>
        </message>
        <message>
            <source>Invalid SGL segment descriptor</source>
            <translation>SGL セグメント記述子が無効です</translation>
        </message>
        <message>
            <source>Invalid number of SGL descriptors</source>
            <translation>SGL 記述子の数が無効です</translation>
        </message>
        <message>
            <source>Data SGL length invalid</source>
            <translation>データ SGL の長さが無効です</translation>
        </message>
        <message>
            <source>Metadata SGL length invalid</source>
            <translation>メタデータ SGL の長さが無効です</translation>
        </message>
        <message>
            <source>SGL descriptor type invalid</source>
            <translation>SGL 記述子の種類が無効です</translation>
        </message>
        <message>
            <source>Invalid use of controller memory buffer</source>
            <translation>コントローラー メモリ バッファーの使用が無効です</translation>
        </message>
        <message>
            <source>PRP offset invalid</source>
            <translation>PRP オフセットが無効です</translation>
        </message>
        <message>
            <source>Atomic write unit exceeded</source>
            <translation>アトミック書き込み単位を超えました</translation>
        </message>
        <message>
            <source>LBA out of range</source>
            <translation>LBA が範囲外です</translation>
        </message>
        <message>
            <source>Capacity exceeded</source>
            <translation>容量を超えました</translation>
        </message>
        <message>
            <source>Namespace not ready</source>
            <translation>名前空間の準備ができていません</translation>
        </message>
        <message>
            <source>Reservation conflict</source>
            <translation>予約が競合しています</translation>
        </message>
        <message>
            <source>Format in progress</source>
            <translation>フォーマット中です</translation>
        </message>
        <message>
            <source>Completion queue invalid</source>
            <translation>完了キューが無効です</translation>
        </message>
        <message>
            <source>Invalid queue identifier</source>
            <translation>キュー識別子が無効です</translation>
        </message>
        <message>
            <source>Maximum queue size exceeded</source>
            <translation>キューの最大サイズを超えました</translation>
        </message>
        <message>
            <source>Abort command limit exceeded</source>
            <translation>中止コマンドの上限を超えました</translation>
        </message>
        <message>
            <source>Requested comamnd to abort not found</source>
            <translation>中止を要求されたコマンドが見つかりません</translation>
        </message>
        <message>
            <source>Asynchronous event request limit exceeded</source>
            <translation>非同期イベント要求の上限を超えました</translation>
        </message>
        <message>
            <source>Invalid firmware slot</source>
            <translation>ファームウェア スロットが無効です</translation>
        </message>
        <message>
            <source>Invalid firmware image</source>
            <translation>ファームウェア イメージが無効です</translation>
        </message>
        <message>
            <source>Invalid interrupt vector</source>
            <translation>割り込みベクターが無効です</translation>
        </message>
        <message>
            <source>Invalid log page</source>
            <translation>ログ ページが無効です</translation>
        </message>
        <message>
            <source>Invalid format</source>
            <translation>フォーマットが無効です</translation>
        </message>
        <message>
            <source>Firmware requires conventional reset</source>
            <translation>ファームウェアには通常のリセットが必要です</translation>
        </message>
        <message>
            <source>Invalid queue deletion</source>
            <translation>キューの削除が無効です</translation>
        </message>
        <message>
            <source>Feature ID not saveable</source>
            <translation>機能 ID は保存できません</translation>
        </message>
        <message>
            <source>Feature not changeable</source>
            <translation>機能は変更できません</translation>
        </message>
        <message>
            <source>Feature not namespace-specific</source>
            <translation>機能は名前空間固有ではありません</translation>
        </message>
        <message>
            <source>Firmware requires subsystem reset</source>
            <translation>ファームウェアにはサブシステムのリセットが必要です</translation>
        </message>
        <message>
            <source>Firmware requires reset</source>
            <translation>ファームウェアにはリセットが必要です</translation>
        </message>
        <message>
            <source>Firmware requires maximum time violation</source>
            <translation>ファームウェアのアクティブ化が最大時間を超えます</translation>
        </message>
        <message>
            <source>Firmware activation prohibited</source>
            <translation>ファームウェアのアクティブ化は禁止されています</translation>
        </message>
        <message>
            <source>Overlapping range</source>
            <translation>範囲が重複しています</translation>
        </message>
        <message>
            <source>Namespace insufficient capacity</source>
            <translation>名前空間の容量が不足しています</translation>
        </message>
        <message>
            <source>Namespace identifier unavailable</source>
            <translation>名前空間識別子を使用できません</translation>
        </message>
        <message>
            <source>Namespace already attached</source>
            <translation>名前空間はすでに接続されています</translation>
        </message>
        <message>
            <source>Namespace is private</source>
            <translation>名前空間はプライベートです</translation>
        </message>
        <message>
            <source>Namespace not attached</source>
            <translation>名前空間は接続されていません</translation>
        </message>
        <message>
            <source>Thin provisioning not supported</source>
            <translation>シン プロビジョニングはサポートされていません</translation>
        </message>
        <message>
            <source>Controller list invalid</source>
            <translation>コントローラー リストが無効です</translation>
        </message>
        <message>
            <source>Conflicting attributes</source>
            <translation>属性が競合しています</translation>
        </message>
        <message>
            <source>Write fault</source>
            <translation>書き込みエラー</translation>
        </message>
        <message>
            <source>Unrecovered read error</source>
            <translation>回復できない読み取りエラー</translation>
        </message>
        <message>
            <source>End-to-end guard check error</source>
            <translation>エンドツーエンドのガード チェック エラー</translation>
        </message>
        <message>
            <source>End-to-end application tag check error</source>
            <translation>エンドツーエンドのアプリケーション タグ チェック エラー</translation>
        </message>
        <message>
            <source>End-to-end reference tag check error</source>
            <translation>エンドツーエンドの参照タグ チェック エラー</translation>
        </message>
        <message>
            <source>Compare failure</source>
            <translation>比較エラー</translation>
        </message>
        <message>
            <source>Access denied</source>
            <translation>アクセスが拒否されました</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (generic)</source>
            <translation>不明な NVMe ステータス コード (汎用)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (command-specific)</source>
            <translation>不明な NVMe ステータス コード (コマンド固有)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (media)</source>
            <translation>不明な NVMe ステータス コード (メディア)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (vendor-specific)</source>
            <translation>不明な NVMe ステータス コード (ベンダー固有)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code type</source>
            <translation>不明な NVMe ステータス コードの種類</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemTestHackery</name>
        <message>
            <source>Job done</source>
            <translation>ジョブ完了</translation>
        </message>
    </context>
</TS>
