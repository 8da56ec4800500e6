#pragma once
// Writing the printed drawing's SVG elements: numbers with two decimals as the page writes
// them, every text escaped, text styles in one place.
#include <string>
#include <string_view>

namespace tarvex::print {

// The drawing font stack of the page, with single quotes so it can stand in an attribute;
// set once on the image, every text inherits it.
inline constexpr std::string_view FONT_STACK =
    "TarvexDrawing, 'PT Sans Narrow', Tahoma, sans-serif";

// A coordinate or a length as written into the image: two decimals.
std::string mm(double value);

struct TextStyle {
  double size = 3; // mm
  std::string_view fill = "#000";
  bool halo = false; // a white outline under the fill
  bool bold = false;
  std::string_view anchor = "middle"; // or "end"
  double turn = 0;                    // degrees about the anchor point; -90 reads upwards
};

class SvgMarkup {
public:
  void line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
            std::string_view extra = {});
  void raw(std::string_view markup) { out_ += markup; }
  void text(double x, double y, std::string_view content, const TextStyle &style);
  std::string take() { return std::move(out_); }

private:
  std::string out_;
};

} // namespace tarvex::print
