#include "gui_toolkit/controls/text_box.h"

#include <utility>

namespace pengui {

void TextBox::cancel() {
    if (editing_) {
        process(TextInputStop());
        editing_ = false;
    }
}

void TextBox::set_text(std::string_view text) {
    layout_.set_text(text);
    invalidate_self();
}

void TextBox::set_text_area(Point size) {
    layout_.set_size(size);
    invalidate_self();
}

void TextBox::set_alignment(Alignment alignment) {
    layout_.set_alignment(alignment);
    invalidate_self();
}

void TextBox::set_colour(int colour) {
    layout_.set_colour(colour);
    invalidate_self();
}

void TextBox::set_colour_rgb(int r, int g, int b) {
    layout_.set_colour_rgb(r, g, b);
    invalidate_self();
}

int TextBox::start_edit() {
    cancel();
    const Rect field = Rect::at(text_corner(), layout_.get_size());
    const int answer = process(TextInputRequest(*this, get_text(), field, prompt_));
    editing_ = answer == request_done;
    return answer;
}

int TextBox::on_redraw(const Redraw& redraw) {
    const LayerPainter painter = painter_for(redraw);
    painter.draw(background_);
    if (font_ != nullptr) {
        font_->draw_text(redraw.area - text_corner(), redraw.buffer, layout_);
    }
    painter.draw(foreground_);
    return 0;
}

int TextBox::on_mouse_click(const MouseClick& click) {
    if (!is_enabled_press(click) || editing_) {
        return 0;
    }
    if (editable_) {
        start_edit();
    } else {
        notify_listeners(NotifyCode::text_clicked, &click);
    }
    return 1;
}

int TextBox::on_text_input_finished(const TextInputFinished& input) {
    if (std::exchange(editing_, false) && input.accepted) {
        set_text(input.text);
        // Last, since a listener may open a dialog that the box does not outlive.
        notify_listeners(NotifyCode::text_accepted, nullptr);
    }
    return 0;
}

} // namespace pengui
