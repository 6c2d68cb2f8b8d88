// The main window's pages: at most six page objects in the order they were
// made, and the index of the active one. The list owns its pages. It is a
// template over the page type so that the switching rules can be checked
// natively; the program uses PageList (page_list_win.h).
#pragma once

#include <memory>
#include <utility>

template <class Page>
class PageSlots {
 public:
  static constexpr int kMaxPages = 6;

  PageSlots() = default;
  ~PageSlots() { DeleteAll(); }
  PageSlots(const PageSlots&) = delete;
  PageSlots& operator=(const PageSlots&) = delete;

  // Takes the page; returns its index, or -1 when there is no page or the
  // list is full (the page is deleted then).
  int Add(std::unique_ptr<Page> page) {
    if (!page || count_ >= kMaxPages) return -1;
    pages_[count_] = std::move(page);
    return count_++;
  }

  int Count() const { return count_; }
  Page* At(int index) const { return index >= 0 && index < count_ ? pages_[index].get() : nullptr; }
  int ActiveIndex() const { return active_; }
  // None while the list is empty.
  Page* Active() const { return At(active_); }

  // Makes index the active page without hiding or showing anything (the
  // page restored at start-up); an index outside the list is held to it.
  // Returns the index taken.
  int SetActiveIndex(int index) {
    if (index > count_ - 1) index = count_ - 1;
    if (index < 0) index = 0;
    active_ = index;
    return active_;
  }

  // The index of the page after the active one (before it, backwards),
  // going round from the last to the first; 0 while the list is empty.
  int NeighbourIndex(int backwards) const {
    if (count_ <= 0) return 0;
    return ((active_ + (backwards ? -1 : 1)) % count_ + count_) % count_;
  }

  // The page switch: nothing when index is the active page or no page.
  // Otherwise Hide on the active page, index becomes active, repaint() runs
  // (the main window is invalidated) and Show on the new page. Returns 1
  // when the page changed.
  template <class Repaint>
  int Switch(int index, Repaint repaint) {
    if (index == active_ || !At(index)) return 0;
    if (Page* old = Active()) old->Hide();
    active_ = index;
    repaint();
    pages_[index]->Show();
    return 1;
  }

  // Deletes every page in the order they were made. The list is empty
  // before the first page goes, so messages a dying page causes find no
  // active page.
  void DeleteAll() {
    std::unique_ptr<Page> dying[kMaxPages];
    const int n = count_;
    for (int i = 0; i < n; ++i) dying[i] = std::move(pages_[i]);
    count_ = 0;
    active_ = 0;
    for (int i = 0; i < n; ++i) dying[i].reset();
  }

 private:
  std::unique_ptr<Page> pages_[kMaxPages];
  int count_ = 0;
  int active_ = 0;
};
