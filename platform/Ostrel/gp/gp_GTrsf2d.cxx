/*
 * Forwards the plane's affinity operations to the shared gp_GTrsfCore with N = 2.
 */
#include <gp_GTrsf2d.hxx>

#include <gp_GTrsfCore.hxx>

namespace
{
using Core = gp_GTrsfCore<gp_GTrsf2d, gp_Trsf2d, 2>;
} // namespace

void gp_GTrsf2d::SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
{
  // A similarity's scale is folded in first: scale 2 on an identity matrix, then (1, 2) = 5, gives
  // rows (2, 5), (0, 2).
  Core::SetValue(*this, theRow, theCol, theValue);
}

void gp_GTrsf2d::SetVectorialPart(const gp_Mat2d& theM)
{
  Core::SetVectorialPart(*this, theM);
}

void gp_GTrsf2d::SetTranslationPart(const gp_XY& theV)
{
  Core::SetTranslationPart(*this, theV);
}

Standard_Real gp_GTrsf2d::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  return Core::Value(*this, theRow, theCol);
}

void gp_GTrsf2d::Multiply(const gp_GTrsf2d& theT)
{
  Core::Multiply(*this, theT);
}

void gp_GTrsf2d::PreMultiply(const gp_GTrsf2d& theT)
{
  Core::PreMultiply(*this, theT);
}

gp_Trsf2d gp_GTrsf2d::Trsf2d() const
{
  // The form decides, not the values: an identity matrix given to SetVectorialPart still raises.
  return Core::ToTrsf(*this);
}
