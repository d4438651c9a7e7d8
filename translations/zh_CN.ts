<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>FrameLabel</name>
    <message>
        <location filename="../app/framelabel.cpp" line="110"/>
        <source>Press Esc to exit full-screen mode</source>
        <translation>按 Esc 键退出全屏模式</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <location filename="../app/mainwindow.cpp" line="845"/>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <location filename="../editor/diagramscene.cpp" line="346"/>
        <source>Adjust magnification</source>
        <translation>调整放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="29"/>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The pixel unit has no length: choose mm, cm or inch.</source>
        <translation>像素单位没有长度：请选择 mm、cm 或英寸。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="55"/>
        <source>The calibration line has no length.</source>
        <translation>校准线没有长度。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The actual dimension must be a number above 0.</source>
        <translation>实际尺寸必须是大于 0 的数字。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="56"/>
        <source>The adjusted magnification is below 1.</source>
        <translation>调整后的放大倍数小于 1。</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.cpp" line="96"/>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <location filename="../editor/magdialog.ui" line="31"/>
        <source>Adjust magnification</source>
        <translation>调整放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="40"/>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="49"/>
        <source>Actual dimension:</source>
        <translation>实际尺寸：</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="76"/>
        <source>Adjusted magnification:</source>
        <translation>调整后的放大倍数：</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="105"/>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>将调整后的倍数用作测量倍数</translation>
    </message>
    <message>
        <location filename="../editor/magdialog.ui" line="145"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>照片</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="200"/>
        <location filename="../app/mainwindow.ui" line="404"/>
        <location filename="../app/mainwindow.cpp" line="746"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="255"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="263"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="270"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="292"/>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="299"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="316"/>
        <source>Crossing</source>
        <translation>十字线</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="330"/>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="337"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="368"/>
        <source>Photos Directory</source>
        <translation>照片目录</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="373"/>
        <source>Videos Directory</source>
        <translation>视频目录</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="378"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="383"/>
        <location filename="../app/mainwindow.cpp" line="969"/>
        <source>About us...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="409"/>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="421"/>
        <source>Fullscreen mode</source>
        <translation>全屏模式</translation>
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
        <translation>开</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.ui" line="509"/>
        <location filename="../app/mainwindow.ui" line="613"/>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>定时拍摄</translation>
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
        <translation>手册</translation>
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
        <translation>放大倍数：</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="193"/>
        <location filename="../app/mainwindow.cpp" line="853"/>
        <location filename="../app/mainwindow.cpp" line="864"/>
        <location filename="../app/mainwindow.cpp" line="875"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="387"/>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>未检测到设备，请将显微镜直接连接到电脑的 USB 端口！</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="554"/>
        <source>The photo could not be saved:
%1</source>
        <translation>无法保存照片：
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="560"/>
        <source>Photo saved without magnification: %1</source>
        <translation>照片已保存，但未记录放大倍数：%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="605"/>
        <source>Select Image Files</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="606"/>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 文件 (*.jpg);;PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="733"/>
        <source>The recording was stopped because the disk holding this folder is almost full:
%1</source>
        <translation>由于此文件夹所在的磁盘几乎已满，录制已停止:
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="736"/>
        <source>The recording was stopped because the disk holding this folder took no more of it:
%1
The video is incomplete:
%2</source>
        <translation>由于此文件夹所在的磁盘无法再写入，录制已停止:
%1
视频不完整:
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="742"/>
        <location filename="../app/mainwindow.cpp" line="755"/>
        <source>The video could not be recorded:
%1</source>
        <translation>无法录制视频：
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="730"/>
        <location filename="../app/mainwindow.cpp" line="743"/>
        <source>The video could not be recorded:
%1
%2</source>
        <translation>无法录制视频：
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="758"/>
        <source>The video could not be recorded:
%1
The disk holding this folder has %2 MiB free; a recording at %3 needs more than %4 MiB.</source>
        <translation>无法录制视频:
%1
此文件夹所在的磁盘有 %2 MiB 可用空间；以 %3 录制需要超过 %4 MiB。</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="836"/>
        <source>The camera gives no picture, so the timed series has stopped.</source>
        <translation>相机没有画面，定时拍摄已停止。</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="866"/>
        <location filename="../app/mainwindow.cpp" line="877"/>
        <location filename="../app/mainwindow.cpp" line="882"/>
        <location filename="../app/mainwindow.cpp" line="937"/>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="878"/>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>要进行测量，请先
执行校准，或确认
当前显示的放大倍数适合
将要拍摄的照片！</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="883"/>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>未检测到历史放大倍数，
请先执行校准！</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="979"/>
        <source>There is no manual to open:
%1</source>
        <translation>没有可打开的手册：
%1</translation>
    </message>
    <message>
        <location filename="../app/mainwindow.cpp" line="985"/>
        <source>The manual could not be opened:
%1</source>
        <translation>无法打开手册：
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <location filename="../app/mytimer.ui" line="23"/>
        <source>Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="40"/>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="56"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="67"/>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="90"/>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="104"/>
        <source>Interval(sec):</source>
        <translation>间隔(秒)：</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="134"/>
        <source>Video time(sec):</source>
        <translation>视频时长(秒)：</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="167"/>
        <source>Total Number:</source>
        <translation>总数：</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="197"/>
        <source>Captured Number:</source>
        <translation>已拍摄数：</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="253"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../app/mytimer.ui" line="293"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../app/mytimer.cpp" line="48"/>
        <source>The start time must be later than the current system time!</source>
        <translation>开始时间必须晚于当前系统时间！</translation>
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
        <translation>实线</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="15"/>
        <source>Dash line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="16"/>
        <source>Dot line</source>
        <translation>点线</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="17"/>
        <source>Dash dot line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <location filename="../editor/penstyleaction.cpp" line="18"/>
        <source>Dash dot dot line</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <location filename="../editor/penwidthaction.cpp" line="13"/>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <location filename="../app/photoview.cpp" line="219"/>
        <location filename="../app/photoview.cpp" line="375"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="220"/>
        <location filename="../app/photoview.cpp" line="376"/>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="221"/>
        <location filename="../app/photoview.cpp" line="377"/>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="222"/>
        <location filename="../app/photoview.cpp" line="378"/>
        <location filename="../app/photoview.cpp" line="643"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="223"/>
        <location filename="../app/photoview.cpp" line="379"/>
        <location filename="../app/photoview.cpp" line="617"/>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="224"/>
        <location filename="../app/photoview.cpp" line="380"/>
        <location filename="../app/photoview.cpp" line="587"/>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="364"/>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="369"/>
        <source>Cannot write file %1: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="390"/>
        <source>Remove Pictures</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="391"/>
        <source>Do you really want to remove the selected photos?</source>
        <translation>确实要移除所选照片吗？</translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="553"/>
        <source>%1 could not be saved as %2.</source>
        <translation>无法将 %1 保存为 %2。</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="587"/>
        <source>%n file(s) could not be saved in %1.</source>
        <translation>
            <numerusform>%n 个文件无法保存到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/photoview.cpp" line="598"/>
        <source>%1 could not be read as a picture.</source>
        <translation>无法将 %1 读取为图片。</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="618"/>
        <source>Do you really want to delete the %n listed file(s) from the disk?</source>
        <translation>
            <numerusform>确定要从磁盘删除列表中的 %n 个文件吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/photoview.cpp" line="643"/>
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 个文件无法删除。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureResolution</name>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="242"/>
        <source>The JPEG encoder wrote no JFIF header.</source>
        <translation>JPEG 编码器未写入 JFIF 文件头。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="260"/>
        <source>Could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="266"/>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="328"/>
        <source>A %1 picture cannot hold a magnification.</source>
        <translation>%1 图片无法保存放大倍数。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="334"/>
        <source>A magnification must be a finite number of at least 1.</source>
        <translation>放大倍数必须是不小于 1 的有限数。</translation>
    </message>
    <message>
        <location filename="../storage/pictureresolution.cpp" line="344"/>
        <source>The magnification %1 is too large: the largest magnification a %2 picture can hold is %3.</source>
        <translation>放大倍数 %1 过大：%2 图片可保存的最大放大倍数为 %3。</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../player/player.cpp" line="58"/>
        <source>FullScreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="82"/>
        <source>Service not available</source>
        <translation>服务不可用</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="83"/>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 对象没有有效的服务。
请检查是否已安装媒体服务插件。</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="186"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="189"/>
        <source>Media Stalled</source>
        <translation>播放停滞</translation>
    </message>
    <message>
        <location filename="../player/player.cpp" line="209"/>
        <source>Buffering %4%</source>
        <translation>正在缓冲 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../editor/previewwindow.cpp" line="90"/>
        <location filename="../editor/previewwindow.cpp" line="941"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="140"/>
        <location filename="../editor/previewwindow.cpp" line="761"/>
        <source>Image Preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="141"/>
        <location filename="../editor/previewwindow.cpp" line="226"/>
        <source>Adjust Preview size</source>
        <translation>调整预览大小</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="146"/>
        <source>Tools</source>
        <translation>工具</translation>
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
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="152"/>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="154"/>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="156"/>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="158"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="160"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="172"/>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="180"/>
        <location filename="../editor/previewwindow.cpp" line="181"/>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="187"/>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="209"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="231"/>
        <source>Magnification: </source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="274"/>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="275"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="276"/>
        <source>Freehand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="277"/>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="290"/>
        <source>Any Angle Line</source>
        <translation>任意角度直线</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="292"/>
        <source>Continuous Line</source>
        <translation>折线</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="294"/>
        <source>Radius Circle</source>
        <translation>半径画圆</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="296"/>
        <source>Diameter Circle</source>
        <translation>直径画圆</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="298"/>
        <source>Three Points Angle</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="310"/>
        <source>Line Properties</source>
        <translation>线条属性</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="323"/>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="331"/>
        <source>Text Properties</source>
        <translation>文本属性</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="332"/>
        <source>Choose Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="335"/>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="343"/>
        <source>Set Units</source>
        <translation>设置单位</translation>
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
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="345"/>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="360"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Magnification</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="377"/>
        <source>Set Picture Magnification</source>
        <translation>设置图片放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="378"/>
        <source>Set Capture Magnification</source>
        <translation>设置拍摄放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Magnification</source>
        <translation>重置放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="379"/>
        <source>Reset Picture Magnification</source>
        <translation>重置图片放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="380"/>
        <source>Reset Capture Magnification</source>
        <translation>重置拍摄放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="599"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif in a folder you can write to.</source>
        <translation>无法将图片保存为
%1
%2
请在可写入的文件夹中选择以 .jpg、.bmp、.png 或 .tif 结尾的名称。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="603"/>
        <source>The picture could not be saved as
%1
%2
Choose a name ending in .jpg, .bmp, .png or .tif.</source>
        <translation>无法将图片保存为
%1
%2
请选择以 .jpg、.bmp、.png 或 .tif 结尾的名称。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="606"/>
        <source>The picture could not be saved as
%1
%2
Choose a folder you can write to.</source>
        <translation>无法将图片保存为
%1
%2
请选择可写入的文件夹。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="607"/>
        <source>The picture could not be saved as
%1
%2</source>
        <translation>无法将图片保存为
%1
%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="762"/>
        <source>The picture
%1
cannot be read.</source>
        <translation>图片
%1
无法读取。</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="857"/>
        <source>The picture keeps its magnification %1. %2</source>
        <translation>图片保留其放大倍数 %1。%2</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="898"/>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>请输入准确的放大倍数，否则测量值将不正确！

 设置放大倍数：(1.00~9999.99)</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="905"/>
        <location filename="../editor/previewwindow.cpp" line="910"/>
        <source>Set Picture Maginification</source>
        <translation>设置图片放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="922"/>
        <location filename="../editor/previewwindow.cpp" line="928"/>
        <source>Set Capture Maginification</source>
        <translation>设置拍摄放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="966"/>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="967"/>
        <source>The magnification could not be stored in the picture.
%1</source>
        <translation>无法将放大倍数保存到图片中。
%1</translation>
    </message>
    <message>
        <location filename="../editor/previewwindow.cpp" line="1025"/>
        <source>Cannot read file %1: %2.</source>
        <translation>无法读取文件 %1：%2。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/photoview.cpp" line="326"/>
        <location filename="../app/startup.cpp" line="65"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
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
        <translation>图像已被修改。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../storage/safefile.cpp" line="93"/>
        <source>The file is not open.</source>
        <translation>文件未打开。</translation>
    </message>
    <message>
        <location filename="../storage/safefile.cpp" line="68"/>
        <source>Only %1 of %2 bytes reached the file.</source>
        <translation>仅有 %1 / %2 字节写入了文件。</translation>
    </message>
</context>
</TS>
