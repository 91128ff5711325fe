/*
 * Computes a moving frame, and up to two derivatives of it, for a path drawn on a surface. Each
 * evaluation reads the parametric curve at Param, then the surface at the resulting (u, v), and
 * combines the two by the chain rule to get the tangent. The binormal comes from the local surface
 * normal helpers, which fall back on higher derivatives where the plain cross product vanishes.
 * The normal is then the cross product of the other two, and its derivatives follow from theirs by
 * the product rule.
 */
#include <GeomFill_Darboux.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <CSLib.hxx>
#include <Geom_UndefinedValue.hxx>
#include <Standard_DomainError.hxx>
#include <TColgp_Array2OfVec.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(GeomFill_Darboux, GeomFill_TrihedronLaw)

namespace
{
constexpr Standard_Real THE_NORMAL_TOL = 1.0e-9;

// The reference points into the curve held by the handle, so it is valid only while that curve
// lives.
const Adaptor3d_CurveOnSurface& curveOnSurface(const Handle(Adaptor3d_HCurve)& theCurve)
{
  const Adaptor3d_CurveOnSurface* aCOS = dynamic_cast<const Adaptor3d_CurveOnSurface*>(&theCurve->Curve());
  if (aCOS == nullptr)
    throw Standard_DomainError("GeomFill_Darboux : the path is not a curve on a surface");
  return *aCOS;
}

// The limit normal at (U, V) from the derivatives of the surface up to
// order theMax + theExtra + 1, the first ones being known already (the
// entries of SD set by the caller), the others read from DN.  theFirstNew
// is the lowest total order read from DN.
void limitNormal(const Adaptor3d_HSurface& S, const Standard_Real U, const Standard_Real V,
                 const Standard_Integer theMax, const Standard_Integer theNbN, TColgp_Array2OfVec& SD,
                 const Standard_Integer theFirstNew, TColgp_Array2OfVec& ND, gp_Dir& N, Standard_Integer& Ou,
                 Standard_Integer& Ov)
{
  const Standard_Integer aNbS = SD.UpperRow();
  // Entries are read in symmetric pairs. With SD up to index 2 and theFirstNew 3, only (1, 2) and
  // (2, 1) are read. The last diagonal entry is left out because no cross product below needs it:
  // one factor is always differentiated less in each direction.
  for (Standard_Integer i = 0; i <= aNbS - 1; ++i)
    for (Standard_Integer j = i; j <= aNbS; ++j)
      if (i + j > theFirstNew - 1)
      {
        SD(i, j) = S.DN(U, V, i, j);
        if (j != i)
          SD(j, i) = S.DN(U, V, j, i);
      }
  // ND holds the derivatives of Su ^ Sv, not normalised. Each one differentiates Su or Sv once
  // more, so SD must reach one index further than ND.
  for (Standard_Integer i = 0; i <= theNbN; ++i)
    for (Standard_Integer j = 0; j <= theNbN; ++j)
      ND(i, j) = CSLib::DNNUV(i, j, SD);
  CSLib_NormalStatus aStatus;
  // Ou and Ov return the orders of the derivative that gave the normal; DNNormal needs them later
  // to differentiate the right term. The parameter bounds let the search take account of a point
  // on the border.
  CSLib::Normal(theMax, ND, THE_NORMAL_TOL, U, V, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(),
                S.LastVParameter(), aStatus, N, Ou, Ov);
  if (aStatus != CSLib_Defined)
    throw Geom_UndefinedValue();
}

gp_Dir SurfaceNormalD0(const Standard_Real U, const Standard_Real V, const Adaptor3d_HSurface& S)
{
  // The weaker of the two directions decides whether higher derivatives may be used.
  const GeomAbs_Shape aCont = std::min(S.UContinuity(), S.VContinuity());
  gp_Pnt              aP;
  gp_Vec              aSu, aSv;
  S.D1(U, V, aP, aSu, aSv);
  CSLib_NormalStatus aStatus;
  gp_Dir             N;
  // The usual case: where Su and Sv are independent, first derivatives are enough and nothing more
  // is read.
  CSLib::Normal(aSu, aSv, THE_NORMAL_TOL, aStatus, N);
  if (aStatus == CSLib_Defined)
    return N;
  if (aCont == GeomAbs_C0 || aCont == GeomAbs_C1)
    throw Geom_UndefinedValue();
  TColgp_Array2OfVec ND(0, 3, 0, 3), SD(0, 4, 0, 4);
  // The two loops together skip (0, 0), which would ask for a derivative of order zero.
  for (Standard_Integer i = 1; i <= 4; ++i)
    SD(i, 0) = S.DN(U, V, i, 0);
  for (Standard_Integer i = 0; i <= 4; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      SD(i, j) = S.DN(U, V, i, j);
  for (Standard_Integer i = 0; i <= 3; ++i)
    for (Standard_Integer j = 0; j <= 3; ++j)
      ND(i, j) = CSLib::DNNUV(i, j, SD);
  Standard_Integer Ou, Ov;
  CSLib::Normal(3, ND, THE_NORMAL_TOL, U, V, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(),
                S.LastVParameter(), aStatus, N, Ou, Ov);
  if (aStatus != CSLib_Defined)
    throw Geom_UndefinedValue();
  return N;
}

// The normal and its first (theOrder 1) or first and second (theOrder 2)
// partial derivatives: D[0] = N, D[1] = Nu, D[2] = Nv, D[3] = Nuu,
// D[4] = Nvv, D[5] = Nuv.
void SurfaceNormal(const Standard_Integer theOrder, const Standard_Real U, const Standard_Real V,
                   const Adaptor3d_HSurface& S, gp_Vec theD[6])
{
  gp_Pnt aP;
  gp_Vec aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv;
  if (theOrder == 1)
    S.D2(U, V, aP, aSu, aSv, aSuu, aSvv, aSuv);
  else
    S.D3(U, V, aP, aSu, aSv, aSuu, aSvv, aSuv, aSuuu, aSvvv, aSuuv, aSuvv);
  CSLib_NormalStatus aStatus;
  gp_Dir             N;
  CSLib::Normal(aSu, aSv, THE_NORMAL_TOL, aStatus, N);
  // A regular point needs no search, so M is 0; otherwise derivatives up to order 3 are tried. For
  // theOrder 2 this makes ND run to 2 and SD to 3 at a regular point, but to 5 and 6 at a singular
  // one.
  const Standard_Integer M = aStatus == CSLib_Defined ? 0 : 3;
  TColgp_Array2OfVec     ND(0, M + theOrder, 0, M + theOrder), SD(0, M + theOrder + 1, 0, M + theOrder + 1);
  SD(1, 0) = aSu;
  SD(0, 1) = aSv;
  SD(1, 1) = aSuv;
  SD(2, 0) = aSuu;
  SD(0, 2) = aSvv;
  if (theOrder == 2)
  {
    SD(3, 0) = aSuuu;
    SD(2, 1) = aSuuv;
    SD(1, 2) = aSuvv;
    SD(0, 3) = aSvvv;
  }
  Standard_Integer Ou, Ov;
  // D2 has supplied total orders 1 and 2, D3 also order 3, so reading starts at 3 for theOrder 1
  // and at 4 for theOrder 2. A wrong start would leave entries null or evaluate them twice.
  limitNormal(S, U, V, M, M + theOrder, SD, theOrder + 2, ND, N, Ou, Ov);
  theD[0] = gp_Vec(N);
  theD[1] = CSLib::DNNormal(1, 0, ND, Ou, Ov);
  theD[2] = CSLib::DNNormal(0, 1, ND, Ou, Ov);
  if (theOrder == 2)
  {
    theD[3] = CSLib::DNNormal(2, 0, ND, Ou, Ov);
    theD[4] = CSLib::DNNormal(0, 2, ND, Ou, Ov);
    theD[5] = CSLib::DNNormal(1, 1, ND, Ou, Ov);
  }
}
} // namespace

Handle(GeomFill_TrihedronLaw) GeomFill_Darboux::Copy() const
{
  Handle(GeomFill_Darboux) aCopy = new GeomFill_Darboux();
  // A law that has no path yet can still be copied.
  if (!myCurve.IsNull())
    aCopy->SetCurve(myCurve);
  return aCopy;
}

Standard_Boolean GeomFill_Darboux::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal)
{
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface(myTrimmed);
  const Adaptor3d_HSurface&       S    = *aCOS.GetSurface();
  gp_Pnt2d                        aUV;
  gp_Vec2d                        aD;
  aCOS.GetCurve()->D1(Param, aUV, aD);
  BiNormal = gp_Vec(SurfaceNormalD0(aUV.X(), aUV.Y(), S));
  gp_Pnt aP;
  gp_Vec aSu, aSv;
  S.D1(aUV.X(), aUV.Y(), aP, aSu, aSv);
  // Chain rule: the path's velocity is u' Su + v' Sv. With Su and Sv orthonormal, u' = 3 and v' =
  // 4 give length 5 and the tangent (0.6, 0.8). A null velocity has no direction, and Normalized
  // raises an exception on it.
  Tangent = (aD.X() * aSu + aD.Y() * aSv).Normalized();
  Normal  = BiNormal.Crossed(Tangent);
  return Standard_True;
}

Standard_Boolean GeomFill_Darboux::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal)
{
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface(myTrimmed);
  const Adaptor3d_HSurface&       S    = *aCOS.GetSurface();
  gp_Pnt2d                        aUV;
  gp_Vec2d                        aD1, aD2;
  aCOS.GetCurve()->D2(Param, aUV, aD1, aD2);
  gp_Pnt aP;
  gp_Vec Su, Sv, Suu, Svv, Suv;
  S.D2(aUV.X(), aUV.Y(), aP, Su, Sv, Suu, Svv, Suv);
  const Standard_Real X = aD1.X(), Y = aD1.Y();
  const gp_Vec        F  = X * Su + Y * Sv;
  // The path's second derivative: the terms in aD2 come from the bending of the parametric curve,
  // those in X and Y from the surface's own curvature.
  const gp_Vec        DF = aD2.X() * Su + aD2.Y() * Sv + X * X * Suu + 2.0 * X * Y * Suv + Y * Y * Svv;
  Tangent                = F.Normalized();
  // F is passed unnormalised because its changing length enters the derivative of the unit vector.
  DTangent               = DNormalized(F, DF);
  gp_Vec aN[6];
  SurfaceNormal(1, aUV.X(), aUV.Y(), S, aN);
  BiNormal  = aN[0];
  DBiNormal = X * aN[1] + Y * aN[2];
  Normal    = BiNormal.Crossed(Tangent);
  DNormal   = BiNormal.Crossed(DTangent) + DBiNormal.Crossed(Tangent);
  return Standard_True;
}

Standard_Boolean GeomFill_Darboux::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal)
{
  const Adaptor3d_CurveOnSurface& aCOS = curveOnSurface(myTrimmed);
  const Adaptor3d_HSurface&       S    = *aCOS.GetSurface();
  gp_Pnt2d                        aUV;
  gp_Vec2d                        aD1, aD2, aD3;
  aCOS.GetCurve()->D3(Param, aUV, aD1, aD2, aD3);
  gp_Pnt aP;
  gp_Vec Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv;
  S.D3(aUV.X(), aUV.Y(), aP, Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv);
  const Standard_Real X = aD1.X(), Y = aD1.Y(), X1 = aD2.X(), Y1 = aD2.Y(), X2 = aD3.X(), Y2 = aD3.Y();
  const gp_Vec        F   = X * Su + Y * Sv;
  const gp_Vec        DF  = X1 * Su + Y1 * Sv + X * X * Suu + 2.0 * X * Y * Suv + Y * Y * Svv;
  // Derivative of DF, term by term. The products of X1 or Y1 with Suu, Suv and Svv occur both from
  // differentiating Su and Sv and from differentiating the squares, so they must not be merged
  // away.
  const gp_Vec        D2F = X2 * Su + Y2 * Sv + X1 * (X * Suu + Y * Suv) + Y1 * (X * Suv + Y * Svv)
                     + X * X * (X * Suuu + Y * Suuv) + Y * Y * (X * Suvv + Y * Svvv)
                     + 2.0 * (X * X1 * Suu + Y * Y1 * Svv + X * Y * (X * Suuv + Y * Suvv) + (X1 * Y + X * Y1) * Suv);
  Tangent   = F.Normalized();
  DTangent  = DNormalized(F, DF);
  D2Tangent = D2Normalized(F, DF, D2F);
  gp_Vec aN[6];
  SurfaceNormal(2, aUV.X(), aUV.Y(), S, aN);
  BiNormal   = aN[0];
  DBiNormal  = X * aN[1] + Y * aN[2];
  // Second derivative of N(u(t), v(t)). Mind the indices: the mixed derivative is aN[5], while
  // aN[4] is the one taken twice in v.
  D2BiNormal = X1 * aN[1] + Y1 * aN[2] + X * X * aN[3] + 2.0 * X * Y * aN[5] + Y * Y * aN[4];
  Normal     = BiNormal.Crossed(Tangent);
  DNormal    = BiNormal.Crossed(DTangent) + DBiNormal.Crossed(Tangent);
  // Product rule applied twice to BiNormal ^ Tangent, hence the factor 2 on the middle term. The
  // order of the factors matters, as swapping them changes the sign.
  D2Normal   = BiNormal.Crossed(D2Tangent) + 2.0 * DBiNormal.Crossed(DTangent) + D2BiNormal.Crossed(Tangent);
  return Standard_True;
}

Standard_Integer GeomFill_Darboux::NbIntervals(const GeomAbs_Shape S) const
{
  // Counted on the whole path; Intervals reads the same curve, so the bounds it writes match this
  // count.
  return myCurve->NbIntervals(S);
}

void GeomFill_Darboux::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myCurve->Intervals(T, S);
}

void GeomFill_Darboux::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  meanFrame(ATangent, ANormal, ABiNormal);
}

Standard_Boolean GeomFill_Darboux::IsConstant() const
{
  return myCurve->GetType() == GeomAbs_Line;
}
