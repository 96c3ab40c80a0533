#pragma once
// Menu items showing pictures or a label. An item shows its normal picture,
// the selected one while pressed (the normal one when it has none) and the
// disabled one when disabled (again falling back to the normal one). The
// pictures can be replaced while the item is on screen.
#include <string>
#include <vector>

#include "ui/Menu.h"

namespace fennel2d {

class SpriteFrame;

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);
    MenuItemSprite() = default;

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    void replace(Node*& slot, Node* image, int z);
    void updateImagesVisibility();
    Node* _normal = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

// Pictures by name: a sprite-frame name when the frame cache has it, else a file.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const ccMenuCallback& callback = nullptr);
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, const ccMenuCallback& callback);
    MenuItemImage() = default;

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
    // By frame name or file, as create resolves them; a name that resolves to
    // nothing leaves the picture as it is (logged).
    void setNormalImageName(const std::string& name);
    void setSelectedImageName(const std::string& name);
    void setDisabledImageName(const std::string& name);

    // A sprite for a frame name or a file; null (logged) when neither exists.
    static Node* spriteForName(const std::string& name);
};

// Shows one of its sub-items; activating it moves to the next one first.
class MenuItemToggle : public MenuItem {
public:
    template <typename... Items>
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, Items... items) {
        std::vector<MenuItem*> list{static_cast<MenuItem*>(items)...};
        return createWithCallbackVector(callback, list);
    }
    // Null entries are skipped (a trailing nullptr is allowed).
    static MenuItemToggle* createWithCallbackVector(const ccMenuCallback& callback,
                                                    const std::vector<MenuItem*>& items);
    static MenuItemToggle* create(MenuItem* item);
    bool initWithCallback(const ccMenuCallback& callback, const std::vector<MenuItem*>& items);
    MenuItemToggle() = default;
    ~MenuItemToggle() override;

    void addSubItem(MenuItem* item);
    const std::vector<MenuItem*>& getSubItems() const { return _subItems; }
    unsigned int getSelectedIndex() const { return _selectedIndex; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned int index);
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<MenuItem*> _subItems;  // retained
    unsigned int _selectedIndex = 0;
    bool _hasShown = false;
};

// A label (or any node) as an item; it grows a little while pressed and
// greys out when disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const ccMenuCallback& callback);
    MenuItemLabel() = default;

    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    // When the label implements LabelProtocol.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& c) { _disabledColor = c; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    Node* _label = nullptr;
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor{126, 126, 126};
    float _originalScale = 1;
};

} // namespace fennel2d
