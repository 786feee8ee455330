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
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;オーバープロビジョニング &lt;/h2&gt;&lt;p&gt;SSD の寿命と性能を向上させるため、SSD 上の最大のパーティションに、オペレーティング システムが許可する範囲で追加の領域を確保できます。&lt;p&gt;この機能は Windows で、NTFS ファイル システムを使用するパーティションでのみサポートされます。&lt;p&gt;最大のパーティションが自動的に選択されます。使用済み領域と空き領域、およびオーバープロビジョニング用に既に割り当てられている領域が表示されます。&lt;p&gt;スライダーで追加のオーバープロビジョニング用に確保する領域の量を設定するか、量を GiB 単位で入力し、&lt;b&gt;適用&lt;/b&gt; をクリックします。処理には数分かかる場合があります。完了するとメッセージが表示されます。&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;容量の定義: VEDRIX では、1 メガバイト (MB) を 1,000,000 バイト、&lt;br&gt;1 ギガバイト (GB) を 1,000,000,000 バイト、&lt;br&gt;1 テラバイト (TB) を 1,000,000,000,000 バイトと定義しています。&lt;p&gt;一方、コンピューターのオペレーティング システムは 2 のべき乗で記憶容量を表し、1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 バイトとするため、表示される容量は少なくなります。&lt;br&gt;1 キビバイト (KiB) は 2&lt;sup&gt;10&lt;/sup&gt;、つまり 1,024 バイト、&lt;br&gt;1 メビバイト (MiB) は 2&lt;sup&gt;20&lt;/sup&gt;、つまり 1,048,576 バイト、&lt;br&gt;1 ギビバイト (GiB) は 2&lt;sup&gt;30&lt;/sup&gt;、つまり 1,073,741,824 バイト、&lt;br&gt;1 テビバイト (TiB) は 2&lt;sup&gt;40&lt;/sup&gt;、つまり 1,099,511,627,776 バイトです。&lt;p&gt;</translation>
        </message>
    </context>
</TS>
