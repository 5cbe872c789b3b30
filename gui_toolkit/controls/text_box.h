#pragma once

#include "gui_toolkit/controls/control_interface.h"
#include "gui_toolkit/font_interface.h"
#include "gui_toolkit/text_layout.h"

#include <string>
#include <string_view>

namespace pengui {

/// One line of text. A press opens the window's line editor over an editable box, and the listeners hear
/// NotifyCode::text_accepted when the new text is in; on any other box they hear NotifyCode::text_clicked.
class TextBox : public ControlInterface {
public:
    void cancel() override;

    // These five repaint.
    void set_text(std::string_view text);
    void set_text_area(Point size);
    void set_alignment(Alignment alignment);
    /// 0xRRGGBB.
    void set_colour(int colour);
    void set_colour_rgb(int r, int g, int b);

    const std::string& get_text() const { return layout_.get_text(); }
    /// Not owned. Without a font no text is drawn.
    void set_font(const FontInterface* font) { font_ = font; }
    /// The point of the text area that lies at the control's origin.
    void set_text_offset(Point offset) { text_offset_ = offset; }
    Point get_text_offset() const { return text_offset_; }
    void set_background_picture(const Picture& picture) { background_ = picture; }
    void set_foreground_picture(const Picture& picture) { foreground_ = picture; }

    void set_editable(bool editable) { editable_ = editable; }
    void set_edit_prompt(std::string_view prompt) { prompt_ = prompt; }
    const std::string& get_edit_prompt() const { return prompt_; }
    /// Returns 0, or the window's refusal.
    int start_edit();

protected:
    int on_redraw(const Redraw& redraw) override;
    int on_mouse_click(const MouseClick& click) override;
    int on_text_input_finished(const TextInputFinished& input) override;

private:
    /// In window coordinates.
    Point text_corner() const { return get_position() - text_offset_; }

    Picture background_;
    Picture foreground_;
    TextLayout layout_;
    Point text_offset_;
    const FontInterface* font_ = nullptr;
    std::string prompt_;
    bool editable_ = false;
    bool editing_ = false;
};

} // namespace pengui
