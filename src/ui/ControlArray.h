#pragma once
// A control array: controls of one window that share a name and are told
// apart by Index. The window owns the controls (through Qt parents); the array
// only finds them and binds one handler, given the Index, to every member,
// present or added later:
//
//     ControlArray<OptionButton> optMain;
//     optMain.add(new OptionButton(Frame1, "optMain", 0));
//     optMain.onClick([this](int Index) { optMain_Click(Index); });
//     optMain[2].setValue(true);

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/ErrorReport.h"
#include "ui/Control.h"

namespace quovix::ui {

template <class T>
class ControlArray {
public:
    using IndexHandler = std::function<void(int Index)>;

    // Takes a member built with its index; returns it.
    T& add(T* member) {
        const int index = member->Index();
        members_[index] = member;
        for (const Binding& binding : bindings_) bind(*member, binding);
        return *member;
    }

    // Deletes the member (its window forgets it); nothing when there is none.
    void remove(int index) {
        auto it = members_.find(index);
        if (it == members_.end()) return;
        delete it->second.data();
        members_.erase(it);
    }

    // The member with this index; error 340 when there is none.
    T& operator[](int index) const {
        T* member = find(index);
        if (!member) {
            raiseError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        }
        return *member;
    }

    T* find(int index) const {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second.data();
    }
    bool exists(int index) const { return find(index) != nullptr; }

    int Count() const { return static_cast<int>(members().size()); }
    int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }

    // The live members in index order.
    std::vector<T*> members() const {
        std::vector<T*> live;
        for (const auto& [index, member] : members_) {
            if (member) live.push_back(member.data());
        }
        return live;
    }

    // Binds handler(Index) to the event member of every member, e.g.
    // bind(&TextBox::onChange, ...).
    void bind(Handler T::*event, IndexHandler handler) {
        bindings_.push_back({event, std::move(handler)});
        for (T* member : members()) bind(*member, bindings_.back());
    }
    void onClick(IndexHandler handler) { bind(&T::onClick, std::move(handler)); }
    void onChange(IndexHandler handler) { bind(&T::onChange, std::move(handler)); }

private:
    struct Binding {
        Handler T::*event;
        IndexHandler handler;
    };

    static void bind(T& member, const Binding& binding) {
        const int index = member.Index();
        IndexHandler handler = binding.handler;
        member.*(binding.event) = [handler, index] { handler(index); };
    }

    std::map<int, QPointer<T>> members_;
    std::vector<Binding> bindings_;
};

}  // namespace quovix::ui
