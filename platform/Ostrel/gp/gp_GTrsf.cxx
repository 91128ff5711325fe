/*
 * Binds the affinity code shared with the plane to space, N = 3, so a change in gp_GTrsfCore
 * affects both.
 */
#include <gp_GTrsf.hxx>

#include <gp_GTrsfCore.hxx>

namespace
{
using Core = gp_GTrsfCore<gp_GTrsf, gp_Trsf, 3>;
} // namespace

void gp_GTrsf::SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
{
  Core::SetValue(*this, theRow, theCol, theValue);
}

void gp_GTrsf::SetVectorialPart(const gp_Mat& theM)
{
  Core::SetVectorialPart(*this, theM);
}

void gp_GTrsf::SetTranslationPart(const gp_XYZ& theV)
{
  Core::SetTranslationPart(*this, theV);
}

Standard_Real gp_GTrsf::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  return Core::Value(*this, theRow, theCol);
}

void gp_GTrsf::Multiply(const gp_GTrsf& theT)
{
  // Two similarities give a similarity; one gp_Other operand makes the result gp_Other with scale
  // 1.
  Core::Multiply(*this, theT);
}

void gp_GTrsf::PreMultiply(const gp_GTrsf& theT)
{
  // The product is built in a copy of theT, which stays unchanged.
  Core::PreMultiply(*this, theT);
}

gp_Trsf gp_GTrsf::Trsf() const
{
  return Core::ToTrsf(*this);
}
