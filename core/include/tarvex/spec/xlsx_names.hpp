#pragma once
// The fixed names of an Office Open XML package (transitional namespaces).
namespace tarvex {

inline constexpr const char *XML_DECLARATION =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
inline constexpr const char *NS_MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char *NS_OFFICE_REL =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char *NS_PACKAGE_REL =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char *NS_CONTENT_TYPES =
    "http://schemas.openxmlformats.org/package/2006/content-types";

} // namespace tarvex
