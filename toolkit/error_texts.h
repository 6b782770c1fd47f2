// The runtime error's fixed texts, as the error box shows them (CP936).
#pragma once

#include "convert/cp936_literal.h"

namespace toolkit::error_texts {

inline constexpr auto& kTableUnreadable = "载入窗口模板数据段出错!"_cp936;
inline constexpr auto& kStartWindowFailed = "载入启动窗口失败"_cp936;
inline constexpr auto& kAllocationFailedBefore = "分配 "_cp936;
inline constexpr auto& kAllocationFailedAfter = " 字节内存失败!"_cp936;
inline constexpr auto& kUnknownWindow = "未载入欲访问窗口组件所在的窗口"_cp936;
inline constexpr auto& kWindowNotLoaded = "指定窗口尚未载入"_cp936;
inline constexpr auto& kEventWindowMissing = "未找到引发事件的窗口"_cp936;
inline constexpr auto& kEventControlMissing = "未找到引发事件的窗口组件"_cp936;
inline constexpr auto& kEventControlInvalid = "引发事件的窗口组件无效"_cp936;

// The message box's own parts.
inline constexpr auto& kHeading = "运行时出错!"_cp936;
inline constexpr auto& kCodeLabel = "错误代码："_cp936;
inline constexpr auto& kMessageLabel = "错误信息："_cp936;
inline constexpr auto& kCaption = "错误"_cp936;

// The message box of a file that could not be saved, before the system's reason.
inline constexpr auto& kSaveFailed = "文件未能保存："_cp936;
// Then, on a line of its own, before the name of a temporary file the save could not remove.
inline constexpr auto& kTemporaryLeft = "临时文件未能删除："_cp936;

}  // namespace toolkit::error_texts
