<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>FrameLabel</name>
    <message>
        <location filename="../app/framelabel.cpp" line="110"/>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーを押すと全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="845"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <location filename="../editor/diagramscene.cpp" line="346"/>
        <source>Adjust magnification</source>
        <translation>倍率の調整</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="29"/>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The pixel unit has no length: choose mm, cm or inch.</source>
        <translation>ピクセル単位には長さがありません。mm、cm、インチのいずれかを選んでください。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The calibration line has no length.</source>
        <translation>校正線に長さがありません。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The actual dimension must be a number above 0.</source>
        <translation>実寸法には 0 より大きい数値を入力してください。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The adjusted magnification is below 1.</source>
        <translation>調整後の倍率が 1 未満です。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="96"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <location filename="../editor/magdialog.ui" line="31"/>
        <source>Adjust magnification</source>
        <translation>倍率の調整</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="40"/>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="49"/>
        <source>Actual dimension:</source>
        <translation>実寸法:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="76"/>
        <source>Adjusted magnification:</source>
        <translation>調整後の倍率:</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="105"/>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>調整後の倍率を測定倍率として使用</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="145"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/mainwindow.ui" line="38"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="175"/>
        <location filename="../app/mainwindow.ui" line="392"/>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="200"/>
        <location filename="../app/mainwindow.ui" line="404"/>
        <location filename="../app/mainwindow.cpp" line="746"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="255"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="263"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="270"/>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="292"/>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="299"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="316"/>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="330"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="337"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="368"/>
        <source>Photos Directory</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="373"/>
        <source>Videos Directory</source>
        <translation>動画フォルダー</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="378"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="383"/>
        <location filename="../app/mainwindow.cpp" line="969"/>
        <source>About us...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="409"/>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="421"/>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="429"/>
        <source>320*240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="440"/>
        <source>352*288</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="451"/>
        <source>640*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="456"/>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="461"/>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="469"/>
        <source>1600*1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="474"/>
        <source>1600*1280</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="482"/>
        <source>2048*1536</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="490"/>
        <source>2592*1944</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="498"/>
        <location filename="../app/mainwindow.ui" line="605"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="509"/>
        <location filename="../app/mainwindow.ui" line="613"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="520"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="523"/>
        <source>en_US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="528"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="531"/>
        <source>nl_NL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="536"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="539"/>
        <source>fr_FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="544"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="547"/>
        <source>ja_JP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="552"/>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="555"/>
        <source>ko_KR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="560"/>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="563"/>
        <source>ru_RU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="568"/>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="571"/>
        <source>de_DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="582"/>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="585"/>
        <source>pl_PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="594"/>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="621"/>
        <source>720*480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="624"/>
        <source>720*480 (D1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="638"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="641"/>
        <source>it_IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="652"/>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="655"/>
        <source>pt_PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="660"/>
        <location filename="../app/mainwindow.cpp" line="978"/>
        <location filename="../app/mainwindow.cpp" line="984"/>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="671"/>
        <location filename="../app/mainwindow.ui" line="674"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="677"/>
        <source>es_ES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="685"/>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="688"/>
        <source>zh_CN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="693"/>
        <source>1280*960</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="704"/>
        <location filename="../app/mainwindow.ui" line="717"/>
        <location filename="../app/mainwindow.ui" line="722"/>
        <source>2816*2112 (6M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="712"/>
        <source>3072*2304(7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="730"/>
        <source>3072*2304 (7M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="741"/>
        <source>3264*2448 (8M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="752"/>
        <source>3488*2616 (9M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="763"/>
        <source>1280*720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="768"/>
        <source>1280*720 (1M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="776"/>
        <source>800*600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="784"/>
        <source>1920*1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="789"/>
        <source>2320*1744</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="185"/>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <location filename="../app/mainwindow.cpp" line="853"/>
        <location filename="../app/mainwindow.cpp" line="864"/>
        <location filename="../app/mainwindow.cpp" line="875"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="387"/>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>デバイスが検出されません。顕微鏡を PC の USB ポートに直接接続してください!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>The photo could not be saved:
%1</source>
        <translation>写真を保存できませんでした:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="560"/>
        <source>Photo saved without magnification: %1</source>
        <translation>写真を倍率なしで保存しました: %1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="605"/>
        <source>Select Image Files</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="606"/>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG ファイル (*.jpg);;PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="733"/>
        <source>The recording was stopped because the disk holding this folder is almost full:
%1</source>
        <translation>このフォルダーのあるディスクの空き容量がほとんどないため、録画を停止しました:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="736"/>
        <source>The recording was stopped because the disk holding this folder took no more of it:
%1
The video is incomplete:
%2</source>
        <translation>このフォルダーのあるディスクにこれ以上書き込めなくなったため、録画を停止しました:
%1
動画は不完全です:
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="742"/>
        <location filename="../app/mainwindow.cpp" line="755"/>
        <source>The video could not be recorded:
%1</source>
        <translation>動画を録画できませんでした:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="730"/>
        <location filename="../app/mainwindow.cpp" line="743"/>
        <source>The video could not be recorded:
%1
%2</source>
        <translation>動画を録画できませんでした:
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="758"/>
        <source>The video could not be recorded:
%1
The disk holding this folder has %2 MiB free; a recording at %3 needs more than %4 MiB.</source>
        <translation>動画を録画できませんでした:
%1
このフォルダーのあるディスクの空き容量は %2 MiB です。%3 の録画には %4 MiB を超える空き容量が必要です。</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>The camera gives no picture, so the timed series has stopped.</source>
        <translation>カメラから画像が得られないため、タイマー撮影を停止しました。</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="866"/>
        <location filename="../app/mainwindow.cpp" line="877"/>
        <location filename="../app/mainwindow.cpp" line="882"/>
        <location filename="../app/mainwindow.cpp" line="937"/>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="878"/>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>測定を行うには、まず
キャリブレーションを実行するか、
現在の表示倍率が撮影する画像に
適していることを確認してください!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="883"/>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>以前の倍率が見つかりません。
まずキャリブレーションを実行してください!</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="979"/>
        <source>There is no manual to open:
%1</source>
        <translation>開くマニュアルがありません:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="985"/>
        <source>The manual could not be opened:
%1</source>
        <translation>マニュアルを開けませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <location filename="../app/mytimer.ui" line="23"/>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="40"/>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="56"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="67"/>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="90"/>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="104"/>
        <source>Interval(sec):</source>
        <translation>間隔(秒):</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="134"/>
        <source>Video time(sec):</source>
        <translation>録画時間(秒):</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="167"/>
        <source>Total Number:</source>
        <translation>総数:</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="197"/>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="253"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="293"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="48"/>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻は現在のシステム時刻より後にしてください!</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="50"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="14"/>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="15"/>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="16"/>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="17"/>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="18"/>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <location filename="../editor/penwidthaction.cpp" line="13"/>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <location filename="../app/photoview.cpp" line="219"/>
        <location filename="../app/photoview.cpp" line="375"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="220"/>
        <location filename="../app/photoview.cpp" line="376"/>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="221"/>
        <location filename="../app/photoview.cpp" line="377"/>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="222"/>
        <location filename="../app/photoview.cpp" line="378"/>
        <location filename="../app/photoview.cpp" line="643"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="223"/>
        <location filename="../app/photoview.cpp" line="379"/>
        <location filename="../app/photoview.cpp" line="617"/>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="224"/>
        <location filename="../app/photoview.cpp" line="380"/>
        <location filename="../app/photoview.cpp" line="587"/>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="364"/>
        <source>Not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="369"/>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="390"/>
        <source>Remove Pictures</source>
        <translation>画像を一覧から外す</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="391"/>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真を一覧から外してもよろしいですか?</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>%1 could not be saved as %2.</source>
        <translation>%1 を %2 として保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="587"/>
        <source>%n file(s) could not be saved in %1.</source>
        <translation>
            <numerusform>%n 個のファイルを %1 に保存できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>%1 could not be read as a picture.</source>
        <translation>%1 を画像として読み込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="618"/>
        <source>Do you really want to delete the %n listed file(s) from the disk?</source>
        <translation>
            <numerusform>一覧の %n 個のファイルをディスクから本当に削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="643"/>
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 個のファイルを削除できませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="242"/>
        <source>The JPEG encoder wrote no JFIF header.</source>
        <translation>JPEG エンコーダーが JFIF ヘッダーを書き込みませんでした。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="260"/>
        <source>Could not read %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="266"/>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="328"/>
        <source>A %1 picture cannot hold a magnification.</source>
        <translation>%1 画像には倍率を保存できません。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="334"/>
        <source>A magnification must be a finite number of at least 1.</source>
        <translation>倍率は 1 以上の有限の数値でなければなりません。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="344"/>
        <source>The magnification %1 is too large: the largest magnification a %2 picture can hold is %3.</source>
        <translation>倍率 %1 は大きすぎます: %2 画像に保存できる最大の倍率は %3 です。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../player/player.cpp" line="58"/>
        <source>FullScreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="82"/>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="83"/>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer オブジェクトに有効なサービスがありません。
メディア サービスのプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="186"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="189"/>
        <source>Media Stalled</source>
        <translation>再生が停滞しています</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="209"/>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../editor/previewwindow.cpp" line="90"/>
        <location filename="../editor/previewwindow.cpp" line="941"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="140"/>
        <location filename="../editor/previewwindow.cpp" line="761"/>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="141"/>
        <location filename="../editor/previewwindow.cpp" line="226"/>
        <source>Adjust Preview size</source>
        <translation>プレビュー サイズの調整</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="146"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="148"/>
        <location filename="../editor/previewwindow.cpp" line="585"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="150"/>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="152"/>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="154"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="156"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="158"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="160"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="172"/>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="180"/>
        <location filename="../editor/previewwindow.cpp" line="181"/>
        <source>Note</source>
        <translation>注記</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="187"/>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="209"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="231"/>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="274"/>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="275"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="276"/>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="277"/>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="290"/>
        <source>Any Angle Line</source>
        <translation>任意角度の直線</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="292"/>
        <source>Continuous Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="294"/>
        <source>Radius Circle</source>
        <translation>円(半径指定)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="296"/>
        <source>Diameter Circle</source>
        <translation>円(直径指定)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="298"/>
        <source>Three Points Angle</source>
        <translation>3 点の角度</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="310"/>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="323"/>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="331"/>
        <source>Text Properties</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="332"/>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="335"/>
        <source>Text Color</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="343"/>
        <source>Set Units</source>
        <translation>単位の設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="360"/>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Magnification</source>
        <translation>倍率の設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Picture Magnification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="378"/>
        <source>Set Capture Magnification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Magnification</source>
        <translation>倍率のリセット</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Picture Magnification</source>
        <translation>画像の倍率をリセット</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="380"/>
        <source>Reset Capture Magnification</source>
        <translation>撮影倍率をリセット</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="599"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif in a folder you can write to.</source>
        <translation>画像を次の名前で保存できませんでした:
%1
%2
書き込み可能なフォルダーで、.jpg、.bmp、.png、.tif のいずれかで終わる名前を指定してください。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="603"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif.</source>
        <translation>画像を次の名前で保存できませんでした:
%1
%2
.jpg、.bmp、.png、.tif のいずれかで終わる名前を指定してください。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="606"/>
        <source>The picture could not be saved as
%1
%2
Choose a folder you can write to.</source>
        <translation>画像を次の名前で保存できませんでした:
%1
%2
書き込み可能なフォルダーを指定してください。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="607"/>
        <source>The picture could not be saved as
%1
%2</source>
        <translation>画像を次の名前で保存できませんでした:
%1
%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="762"/>
        <source>The picture
%1
cannot be read.</source>
        <translation>画像
%1
を読み込めません。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="857"/>
        <source>The picture keeps its magnification %1. %2</source>
        <translation>画像の倍率は %1 のままです。%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="898"/>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>正確な倍率を入力してください。正しくないと測定値も正しくなりません!

 倍率の設定:(1.00~9999.99)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="905"/>
        <location filename="../editor/previewwindow.cpp" line="910"/>
        <source>Set Picture Maginification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="922"/>
        <location filename="../editor/previewwindow.cpp" line="928"/>
        <source>Set Capture Maginification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="966"/>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="967"/>
        <source>The magnification could not be stored in the picture.
%1</source>
        <translation>倍率を画像に保存できませんでした。
%1</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="1025"/>
        <source>Cannot read file %1: %2.</source>
        <translation>ファイル %1 を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/photoview.cpp" line="326"/>
        <location filename="../app/startup.cpp" line="65"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="698"/>
        <source>Ardenvue Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="699"/>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>画像が変更されています。
変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../storage/safefile.cpp" line="93"/>
        <source>The file is not open.</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <location filename="../storage/safefile.cpp" line="68"/>
        <source>Only %1 of %2 bytes reached the file.</source>
        <translation>ファイルに書き込まれたのは %2 バイト中 %1 バイトだけです。</translation>
    </message>
</context>
</TS>
