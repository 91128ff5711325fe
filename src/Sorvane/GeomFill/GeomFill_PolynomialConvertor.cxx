/*
 * Turns a circular arc into the eight poles of a degree 7 Bezier curve, with the first and second
 * derivatives of those poles when the arc moves along a sweep. Init must succeed once before a
 * Section call, because it fills BH, which the Section overloads read. A Section call builds end
 * data for the cosine and sine of the arc, sends them through BH, and uses the results as
 * coordinates on two vectors in the arc's plane. The curve matches the arc in value and three
 * derivatives at both ends and approximates it between them.
 */
#include <GeomFill_PolynomialConvertor.hxx>

#include <Convert_CompPolynomialToPoles.hxx>
#include <PLib.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <cmath>

namespace
{
//! M (x, y, 0) for M of columns A, B, 0.
inline gp_Vec planar(const gp_Vec& A, const gp_Vec& B, const Standard_Real x, const Standard_Real y)
{
  return x * A + y * B;
}
//! Hermite data (value and three t-derivatives at both ends) of cos and sin
//! of the arc angle (t + 1) b, in Vx and Vy.
void valueTable(const Standard_Real b, const Standard_Real C, const Standard_Real S, Standard_Real Vx[8],
                Standard_Real Vy[8])
{
  const Standard_Real b2 = b * b, b3 = b2 * b;
  // Entries 0 to 3 belong to t = -1 and 4 to 7 to t = 1, the order the columns of BH expect. C and
  // S are taken at the full angle 2b. For a half turn b is 1.571, C = -1 and S = 0, so x is 1, 0,
  // -2.467, 0, -1, 0, 2.467, 0.
  const Standard_Real x[8] = {1., 0., -b2, 0., C, -b * S, -b2 * C, b3 * S};
  const Standard_Real y[8] = {0., b, 0., -b3, S, b * C, -b2 * S, -b3 * C};
  for (Standard_Integer k = 0; k < 8; k++)
  {
    Vx[k] = x[k];
    Vy[k] = y[k];
  }
}

//! Derivatives of the Hermite data along the sweep (db = b').
void firstTable(const Standard_Real b, const Standard_Real db, const Standard_Real C, const Standard_Real S,
                Standard_Real DVx[8], Standard_Real DVy[8])
{
  const Standard_Real b2 = b * b;
  // C and S depend on 2b, so differentiating them brings out 2 db, while the powers of b bring out
  // db; for example -b S gives -db S - 2 b db C.
  const Standard_Real x[8] = {0.,
                              0.,
                              -2. * b * db,
                              0.,
                              -2. * db * S,
                              -db * S - 2. * b * db * C,
                              2. * b * db * (b * S - C),
                              b2 * db * (3. * S + 2. * b * C)};
  const Standard_Real y[8] = {0.,
                              db,
                              0.,
                              -3. * b2 * db,
                              2. * db * C,
                              db * C - 2. * b * db * S,
                              -2. * b * db * (S + b * C),
                              b2 * db * (2. * b * S - 3. * C)};
  for (Standard_Integer k = 0; k < 8; k++)
  {
    DVx[k] = x[k];
    DVy[k] = y[k];
  }
}
} // namespace

GeomFill_PolynomialConvertor::GeomFill_PolynomialConvertor() : myOrder(8), myInit(Standard_False), BH(1, 8, 1, 8) {}

void GeomFill_PolynomialConvertor::Init()
{
  // BH does not depend on the arc, so one successful run is enough.
  if (myInit)
    return;
  const Standard_Integer n = myOrder;

  // The monomials t^(j-1) as the coordinates of one polynomial curve.
  TColStd_Array1OfReal aCoeffs(1, n * n);
  aCoeffs.Init(0.);
  // Coefficients are stored in blocks of n coordinates per power of t, so the single 1 in block j
  // makes coordinate j equal to t^(j-1).
  for (Standard_Integer j = 1; j <= n; j++)
    aCoeffs((j - 1) * n + j) = 1.;
  TColStd_Array1OfInteger aNbCoeffs(1, 1);
  aNbCoeffs(1) = n;
  TColStd_Array2OfReal anInter(1, 1, 1, 2);
  anInter(1, 1) = -1.;
  anInter(1, 2) = 1.;
  TColStd_Array1OfReal aTrue(1, 2);
  aTrue(1) = -1.;
  aTrue(2) = 1.;
  Convert_CompPolynomialToPoles aConv(1, 1, n, n, aNbCoeffs, aCoeffs, anInter, aTrue);
  Handle(TColStd_HArray2OfReal) aPoles;
  aConv.Poles(aPoles);

  math_Matrix B(1, n, 1, n);
  for (Standard_Integer i = 1; i <= n; i++)
    for (Standard_Integer j = 1; j <= n; j++)
    {
      Standard_Real b = aPoles->Value(i, j);
      // Removes rounding noise from entries that should be exactly 1 or -1, such as the poles of
      // the constant monomial.
      if (std::abs(b - 1.) < 1.e-9)
        b = 1.;
      else if (std::abs(b + 1.) < 1.e-9)
        b = -1.;
      B(i, j) = b;
    }

  math_Matrix H(1, n, 1, n);
  // Order 3 at each end gives 4 + 4 = 8 conditions, as many as a degree 7 polynomial has
  // coefficients. On failure myInit stays false, so a later call tries again.
  myInit = PLib::HermiteCoefficients(-1., 1., n / 2 - 1, n / 2 - 1, H);
  if (!myInit)
    return;
  // Each row of H holds the coefficients of one Hermite polynomial. Transposed, H takes end data
  // to monomial coefficients, which B then takes to poles.
  H.Transpose();
  BH.Multiply(B, H);
}

void GeomFill_PolynomialConvertor::apply(const Standard_Real V[8], Standard_Real P[8]) const
{
  for (Standard_Integer i = 0; i < 8; i++)
  {
    // The map is linear and constant along the sweep, so the same product serves the derivative
    // tables too.
    Standard_Real s = 0.;
    for (Standard_Integer k = 0; k < 8; k++)
      s += BH(i + 1, k + 1) * V[k];
    P[i] = s;
  }
}

void GeomFill_PolynomialConvertor::Section(const gp_Pnt& FirstPnt, const gp_Pnt& Center, const gp_Vec& Dir,
                                           const Standard_Real Angle, TColgp_Array1OfPnt& Poles) const
{
  const gp_Vec        V1(Center, FirstPnt);
  // With Dir a unit vector normal to V1, V2 is V1 turned by a quarter turn and has the same
  // length, the radius.
  const gp_Vec        V2 = Dir ^ V1;
  const Standard_Real C = std::cos(Angle), S = std::sin(Angle), b = Angle / 2.;
  Standard_Real       Vx[8], Vy[8];
  valueTable(b, C, S, Vx, Vy);
  Standard_Real       Px[8], Py[8];
  apply(Vx, Px);
  apply(Vy, Py);
  // Poles must accept indices 1 to 8. With the centre at the origin, FirstPnt (1, 0, 0), Dir (0,
  // 0, 1) and a quarter turn, the first pole is (1, 0, 0), the second (1, 0.224, 0) and the last
  // (0, 1, 0).
  for (Standard_Integer i = 0; i < 8; i++)
    Poles(i + 1) = Center.Translated(planar(V1, V2, Px[i], Py[i]));
}

void GeomFill_PolynomialConvertor::Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt, const gp_Pnt& Center,
                                           const gp_Vec& DCenter, const gp_Vec& Dir, const gp_Vec& DDir,
                                           const Standard_Real Angle, const Standard_Real DAngle,
                                           TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles) const
{
  const gp_Vec        V1(Center, FirstPnt);
  const gp_Vec        V2  = Dir ^ V1;
  const gp_Vec        DV1 = DFirstPnt - DCenter;
  const gp_Vec        DV2 = (DDir ^ V1) + (Dir ^ DV1);
  const Standard_Real C = std::cos(Angle), S = std::sin(Angle), b = Angle / 2., db = DAngle / 2.;
  Standard_Real       Vx[8], Vy[8], DVx[8], DVy[8];
  valueTable(b, C, S, Vx, Vy);
  firstTable(b, db, C, S, DVx, DVy);
  Standard_Real       Px[8], Py[8], DPx[8], DPy[8];
  apply(Vx, Px);
  apply(Vy, Py);
  apply(DVx, DPx);
  apply(DVy, DPy);
  for (Standard_Integer i = 0; i < 8; i++)
  {
    Poles(i + 1)  = Center.Translated(planar(V1, V2, Px[i], Py[i]));
    // Product rule on the moving vectors and the moving coordinates. DCenter is added because the
    // poles are offsets from Center: in a pure translation the other terms vanish and each pole
    // moves at DCenter.
    DPoles(i + 1) = planar(DV1, DV2, Px[i], Py[i]) + planar(V1, V2, DPx[i], DPy[i]) + DCenter;
  }
}

void GeomFill_PolynomialConvertor::Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt,
                                           const gp_Vec& D2FirstPnt, const gp_Pnt& Center, const gp_Vec& DCenter,
                                           const gp_Vec& D2Center, const gp_Vec& Dir, const gp_Vec& DDir,
                                           const gp_Vec& D2Dir, const Standard_Real Angle,
                                           const Standard_Real DAngle, const Standard_Real D2Angle,
                                           TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                           TColgp_Array1OfVec& D2Poles) const
{
  const gp_Vec        V1(Center, FirstPnt);
  const gp_Vec        V2   = Dir ^ V1;
  const gp_Vec        DV1  = DFirstPnt - DCenter;
  const gp_Vec        DV2  = (DDir ^ V1) + (Dir ^ DV1);
  const gp_Vec        D2V1 = D2FirstPnt - D2Center;
  const gp_Vec        D2V2 = 2. * (DDir ^ DV1) + (D2Dir ^ V1) + (Dir ^ D2V1);
  const Standard_Real C = std::cos(Angle), S = std::sin(Angle);
  const Standard_Real b = Angle / 2., db = DAngle / 2., d2b = D2Angle / 2.;
  const Standard_Real b2 = b * b, db2 = db * db;
  Standard_Real       Vx[8], Vy[8], DVx[8], DVy[8];
  valueTable(b, C, S, Vx, Vy);
  firstTable(b, db, C, S, DVx, DVy);
  // These shorten the second derivatives: u is the derivative of b db, and b w that of b2 db. Thus
  // -2 b db in firstTable becomes -2 u here, and -3 b2 db becomes -3 b w. The entries must keep
  // the order of valueTable.
  const Standard_Real u = db2 + b * d2b, w = 2. * db2 + b * d2b;
  const Standard_Real D2Vx[8] = {0.,
                                 0.,
                                 -2. * u,
                                 0.,
                                 -2. * (d2b * S + 2. * db2 * C),
                                 (4. * b * db2 - d2b) * S - 2. * w * C,
                                 2. * u * (b * S - C) + 2. * b * db2 * (2. * b * C + 3. * S),
                                 b * w * (3. * S + 2. * b * C) + 4. * b2 * db2 * (2. * C - b * S)};
  const Standard_Real D2Vy[8] = {0.,
                                 d2b,
                                 0.,
                                 -3. * b * w,
                                 2. * (d2b * C - 2. * db2 * S),
                                 (d2b - 4. * b * db2) * C - 2. * (b * d2b + 2. * db2) * S,
                                 -2. * u * (S + b * C) - 2. * b * db2 * (3. * C - 2. * b * S),
                                 b * w * (2. * b * S - 3. * C) + 4. * b2 * db2 * (2. * S + b * C)};
  Standard_Real Px[8], Py[8], DPx[8], DPy[8], D2Px[8], D2Py[8];
  apply(Vx, Px);
  apply(Vy, Py);
  apply(DVx, DPx);
  apply(DVy, DPy);
  apply(D2Vx, D2Px);
  apply(D2Vy, D2Py);
  for (Standard_Integer i = 0; i < 8; i++)
  {
    Poles(i + 1)   = Center.Translated(planar(V1, V2, Px[i], Py[i]));
    DPoles(i + 1)  = planar(DV1, DV2, Px[i], Py[i]) + planar(V1, V2, DPx[i], DPy[i]) + DCenter;
    // The mixed term counts twice, as in the second derivative of a product.
    D2Poles(i + 1) = planar(D2V1, D2V2, Px[i], Py[i]) + 2. * planar(DV1, DV2, DPx[i], DPy[i])
                     + planar(V1, V2, D2Px[i], D2Py[i]) + D2Center;
  }
}
