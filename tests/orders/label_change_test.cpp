/*
 * Checks that labelChangeMessage asks for a label swap only when a previous type exists and
 * differs from the new one.
 */
#include "orders/label_change.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(LabelChangeTest, AsksOnlyWhenTheTypeChangesAfterAFirstFile) {
    EXPECT_EQ(labelChangeMessage("", "A"), std::nullopt);
    EXPECT_EQ(labelChangeMessage("A", "A"), std::nullopt);
    EXPECT_EQ(labelChangeMessage("A", "B"),
              "SE REQUIERE CAMBIO DE ETIQUETA A TIPO << B >>  CAMBIE LA ETIQUETA Y DE CICK EN EL "
              "BOTON PARA CONTINUAR.");
    // A non-ASCII byte in the type is copied into the message unchanged.
    EXPECT_EQ(labelChangeMessage("A", "\xe9"),
              "SE REQUIERE CAMBIO DE ETIQUETA A TIPO << \xe9 >>  CAMBIE LA ETIQUETA Y DE CICK EN "
              "EL BOTON PARA CONTINUAR.");
}

}  // namespace
}  // namespace zorvik
