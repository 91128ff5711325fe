#include <gp_GTrsf.hxx>

#include <gp_Vec.hxx>

void gp_GTrsf::SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
{
  if (theRow < 1 || theRow > 3 || theCol < 1 || theCol > 4)
    Standard_OutOfRange::Raise("");
  if (theCol == 4)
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

void gp_GTrsf::SetVectorialPart(const gp_Mat& theM)
{
  matrix = theM;
  scale  = 1.0;
  shape  = gp_Other;
}

void gp_GTrsf::SetTranslationPart(const gp_XYZ& theV)
{
  if (shape == gp_Other)
  {
    loc = theV;
    return;
  }
  gp_Trsf aT = Trsf();
  aT.SetTranslationPart(gp_Vec(theV));
  *this = gp_GTrsf(aT);
}

Standard_Real gp_GTrsf::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 3 || theCol < 1 || theCol > 4)
    Standard_OutOfRange::Raise("");
  if (theCol == 4)
    return loc.Coord(theRow);
  return shape == gp_Other ? matrix.Value(theRow, theCol) : scale * matrix.Value(theRow, theCol);
}

void gp_GTrsf::Multiply(const gp_GTrsf& theT)
{
  if (shape != gp_Other && theT.shape != gp_Other)
  {
    gp_Trsf aT = Trsf();
    aT.Multiply(theT.Trsf());
    *this = gp_GTrsf(aT);
    return;
  }
  // A1 (A2 P + t2) + t1
  const gp_Mat aA1 = VectorialPart();
  loc.Add(aA1.Multiplied(theT.loc));
  matrix = aA1.Multiplied(theT.VectorialPart());
  scale  = 1.0;
  shape  = gp_Other;
}

void gp_GTrsf::PreMultiply(const gp_GTrsf& theT)
{
  gp_GTrsf aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}

gp_Trsf gp_GTrsf::Trsf() const
{
  if (shape == gp_Other)
    Standard_ConstructionError::Raise("");
  gp_Trsf aT;
  aT.matrix = matrix;
  aT.loc    = loc;
  aT.shape  = shape;
  aT.scale  = scale;
  return aT;
}
