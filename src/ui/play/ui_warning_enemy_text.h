#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/data/enemy_tags.h"

namespace qv {

class Text;

// The warning's banner: a shadow text and a face, of which the first holds a template with {enemy} and {skill}.
class Ui_WarningEnemyText : public Component {
public:
    void SetEnemyText(EnemyColor color, EnemyType enemyType) const;

private:
    void OnCreate() override;

    std::vector<Ref<Text>> _warningEnemyText;
    std::string _enemyText;
};

}  // namespace qv
