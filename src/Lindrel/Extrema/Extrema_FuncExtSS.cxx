/*
 * Evaluates the four surface/surface extremum equations, with or without their 4x4 Jacobian, and
 * logs the roots a root finder reports. Value needs first derivatives only, while Values also asks
 * for second ones; both leave the parameters and the two points in the myCur fields.
 * GetStateNumber copies those fields as they stand, so it must follow the evaluation at the root.
 */
#include <Extrema_FuncExtSS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Vec.hxx>

Extrema_FuncExtSS::Extrema_FuncExtSS()
    : mySurface1(nullptr),
      mySurface2(nullptr),
      myCurU1(0.0),
      myCurV1(0.0),
      myCurU2(0.0),
      myCurV2(0.0),
      mySurface1Set(Standard_False),
      mySurface2Set(Standard_False)
{
}

Extrema_FuncExtSS::Extrema_FuncExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2)
    : mySurface1(&S1),
      mySurface2(&S2),
      myCurU1(0.0),
      myCurV1(0.0),
      myCurU2(0.0),
      myCurV2(0.0),
      mySurface1Set(Standard_True),
      mySurface2Set(Standard_True)
{
}

// The three result sequences are cleared together because one index N reads all of them. The
// current pair is left from the old surfaces until the next evaluation.
void Extrema_FuncExtSS::Initialize(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2)
{
  mySurface1    = &S1;
  mySurface2    = &S2;
  mySurface1Set = Standard_True;
  mySurface2Set = Standard_True;
  myResultSqDist.Clear();
  mySolution1.Clear();
  mySolution2.Clear();
}

// Guards the surface pointers, which are null after the default constructor.
void Extrema_FuncExtSS::checkSet() const
{
  if (!mySurface1Set || !mySurface2Set)
    Standard_TypeMismatch::Raise("");
}

Standard_Boolean Extrema_FuncExtSS::Value(const math_Vector& UV, math_Vector& F)
{
  checkSet();
  const Standard_Integer i = UV.Lower();
  myCurU1                  = UV(i);
  myCurV1                  = UV(i + 1);
  myCurU2                  = UV(i + 2);
  myCurV2                  = UV(i + 3);

  gp_Vec D1U1, D1V1, D1U2, D1V2;
  mySurface1->D1(myCurU1, myCurV1, myCurPnt1, D1U1, D1V1);
  mySurface2->D1(myCurU2, myCurV2, myCurPnt2, D1U2, D1V2);

  // Runs from the second surface to the first. For S1 = (u, v, 0) and S2 = (u, 0, v), UV = (1, 2,
  // 3, 4) gives the points (1, 2, 0) and (3, 0, 4), so W = (-2, 2, -4) and F = (-2, 2, -2, -4).
  const gp_Vec           W(myCurPnt2, myCurPnt1);
  const Standard_Integer k = F.Lower();
  F(k)                     = W.Dot(D1U1);
  F(k + 1)                 = W.Dot(D1V1);
  F(k + 2)                 = W.Dot(D1U2);
  F(k + 3)                 = W.Dot(D1V2);
  return Standard_True;
}

Standard_Boolean Extrema_FuncExtSS::Derivatives(const math_Vector& UV, math_Matrix& DF)
{
  // Scratch for the residuals, which are not handed back.
  math_Vector F(1, 4);
  return Values(UV, F, DF);
}

Standard_Boolean Extrema_FuncExtSS::Values(const math_Vector& UV, math_Vector& F, math_Matrix& DF)
{
  checkSet();
  const Standard_Integer i = UV.Lower();
  myCurU1                  = UV(i);
  myCurV1                  = UV(i + 1);
  myCurU2                  = UV(i + 2);
  myCurV2                  = UV(i + 3);

  gp_Vec D1U1, D1V1, D2U1, D2V1, D2UV1;
  gp_Vec D1U2, D1V2, D2U2, D2V2, D2UV2;
  mySurface1->D2(myCurU1, myCurV1, myCurPnt1, D1U1, D1V1, D2U1, D2V1, D2UV1);
  mySurface2->D2(myCurU2, myCurV2, myCurPnt2, D1U2, D1V2, D2U2, D2V2, D2UV2);

  const gp_Vec           W(myCurPnt2, myCurPnt1);
  const Standard_Integer k = F.Lower();
  F(k)                     = W.Dot(D1U1);
  F(k + 1)                 = W.Dot(D1V1);
  F(k + 2)                 = W.Dot(D1U2);
  F(k + 3)                 = W.Dot(D1V2);

  const Standard_Integer r = DF.LowerRow();
  const Standard_Integer c = DF.LowerCol();

  // W changes by +S1u and +S1v with the first pair of parameters and by -S2u and -S2v with the
  // second, which sets the sign of every product of first derivatives. The second-derivative terms
  // appear only where an equation's own tangent depends on the parameter, that is in the two
  // diagonal 2x2 blocks.
  DF(r, c)         = D1U1.SquareMagnitude() + W.Dot(D2U1);
  DF(r, c + 1)     = D1U1.Dot(D1V1) + W.Dot(D2UV1);
  DF(r, c + 2)     = -D1U1.Dot(D1U2);
  DF(r, c + 3)     = -D1U1.Dot(D1V2);
  DF(r + 1, c)     = DF(r, c + 1);
  DF(r + 1, c + 1) = D1V1.SquareMagnitude() + W.Dot(D2V1);
  DF(r + 1, c + 2) = -D1V1.Dot(D1U2);
  DF(r + 1, c + 3) = -D1V1.Dot(D1V2);
  // The lower left block is the negated transpose of the upper right one, so it is filled from
  // entries already written; the first two rows must come first. With the planes of the example in
  // Value, DF(r, c + 2) is -1 and this entry is 1.
  DF(r + 2, c)     = -DF(r, c + 2);
  DF(r + 2, c + 1) = -DF(r + 1, c + 2);
  DF(r + 2, c + 2) = -D1U2.SquareMagnitude() + W.Dot(D2U2);
  DF(r + 2, c + 3) = -D1U2.Dot(D1V2) + W.Dot(D2UV2);
  DF(r + 3, c)     = -DF(r, c + 3);
  DF(r + 3, c + 1) = -DF(r + 1, c + 3);
  DF(r + 3, c + 2) = DF(r + 2, c + 3);
  DF(r + 3, c + 3) = -D1V2.SquareMagnitude() + W.Dot(D2V2);
  return Standard_True;
}

Standard_Integer Extrema_FuncExtSS::GetStateNumber()
{
  checkSet();
  // No comparison with earlier records is made: two runs that converge to one pair give two
  // solutions, and NbExt counts both.
  myResultSqDist.Append(myCurPnt1.SquareDistance(myCurPnt2));
  mySolution1.Append(Extrema_POnSurf(myCurU1, myCurV1, myCurPnt1));
  mySolution2.Append(Extrema_POnSurf(myCurU2, myCurV2, myCurPnt2));
  return 0;
}

Standard_Real Extrema_FuncExtSS::SquareDistance(const Standard_Integer N) const
{
  checkSet();
  return myResultSqDist.Value(N);
}

const Extrema_POnSurf& Extrema_FuncExtSS::PointOnS1(const Standard_Integer N) const
{
  checkSet();
  return mySolution1.Value(N);
}

const Extrema_POnSurf& Extrema_FuncExtSS::PointOnS2(const Standard_Integer N) const
{
  checkSet();
  return mySolution2.Value(N);
}
