#include <gp_GTrsf2d.hxx>

#include <gp_Vec2d.hxx>

void gp_GTrsf2d::SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
{
  if (theRow < 1 || theRow > 2 || theCol < 1 || theCol > 3)
    Standard_OutOfRange::Raise("");
  if (theCol == 3)
  {
    loc.SetCoord(theRow, theValue);
    if (shape == gp_Identity)
      shape = gp_Translation;
    return;
  }
  if (shape != gp_Other)
  {
    matrix.Multiply(scale);
    scale = 1.0;
    shape = gp_Other;
  }
  matrix.SetValue(theRow, theCol, theValue);
}

void gp_GTrsf2d::SetVectorialPart(const gp_Mat2d& theM)
{
  matrix = theM;
  scale  = 1.0;
  shape  = gp_Other;
}

void gp_GTrsf2d::SetTranslationPart(const gp_XY& theV)
{
  if (shape == gp_Other)
  {
    loc = theV;
    return;
  }
  gp_Trsf2d aT = Trsf2d();
  aT.SetTranslationPart(gp_Vec2d(theV));
  *this = gp_GTrsf2d(aT);
}

Standard_Real gp_GTrsf2d::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 2 || theCol < 1 || theCol > 3)
    Standard_OutOfRange::Raise("");
  if (theCol == 3)
    return loc.Coord(theRow);
  return shape == gp_Other ? matrix.Value(theRow, theCol) : scale * matrix.Value(theRow, theCol);
}

void gp_GTrsf2d::Multiply(const gp_GTrsf2d& theT)
{
  if (shape != gp_Other && theT.shape != gp_Other)
  {
    gp_Trsf2d aT = Trsf2d();
    aT.Multiply(theT.Trsf2d());
    *this = gp_GTrsf2d(aT);
    return;
  }
  const gp_Mat2d aA1 = VectorialPart();
  loc.Add(aA1.Multiplied(theT.loc));
  matrix = aA1.Multiplied(theT.VectorialPart());
  scale  = 1.0;
  shape  = gp_Other;
}

void gp_GTrsf2d::PreMultiply(const gp_GTrsf2d& theT)
{
  gp_GTrsf2d aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}

gp_Trsf2d gp_GTrsf2d::Trsf2d() const
{
  if (shape == gp_Other)
    Standard_ConstructionError::Raise("");
  gp_Trsf2d aT;
  aT.matrix = matrix;
  aT.loc    = loc;
  aT.shape  = shape;
  aT.scale  = scale;
  return aT;
}
