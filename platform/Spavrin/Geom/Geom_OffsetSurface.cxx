/*
 * Evaluates the surface lying at a signed distance from a basis surface along its unit normal S_u
 * ^ S_v, and finds a plain elementary surface equal to it where one exists. D0 to D3 and DN call
 * evaluate, which fills a table of derivatives; where the first derivatives give no normal, it
 * hands the work to evaluateSingular. UIso and VIso depend on Surface, while bounds, periods and
 * parameter changes come from the basis, because both surfaces share (U, V). The reversals and
 * Transform change the held basis and the offset together, and the two must stay in step.
 */
#include <Geom_OffsetSurface.hxx>

#include <CSLib.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_UndefinedValue.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_RangeError.hxx>
#include <TColgp_Array2OfVec.hxx>
#include <gp.hxx>

#include <cmath>
#include <vector>

IMPLEMENT_STANDARD_RTTI(Geom_OffsetSurface, Geom_Surface)

namespace
{
// Magnitude tolerance of the normal computations.
const Standard_Real THE_MAG_TOL = 1e-9;

// Each partial result is itself a binomial coefficient, so the real arithmetic stays on whole
// numbers: C(5, 3) runs 1, 3, 6, 10.
Standard_Real binomial(const Standard_Integer theN, const Standard_Integer theK)
{
  Standard_Real aRes = 1.0;
  for (Standard_Integer i = 1; i <= theK; ++i)
    aRes = aRes * (theN - theK + i) / i;
  return aRes;
}

// The derivatives S(p, q) of theS for p + q <= theMax into
// theT[p * (theMax + 1) + q] (the point for (0, 0)).
void basisTable(const Geom_Surface& theS, const Standard_Real U, const Standard_Real V,
                const Standard_Integer theMax, gp_Vec* theT)
{
  // Row p holds the U order and column q the V order, so S_u is at w and S_v at 1. Entries with p
  // + q > theMax are left untouched. Orders 1 to 3 come from one call; higher ones need a DN call
  // per entry.
  const Standard_Integer w = theMax + 1;
  gp_Pnt                 aP;
  if (theMax == 1)
    theS.D1(U, V, aP, theT[w], theT[1]);
  else if (theMax == 2)
    theS.D2(U, V, aP, theT[w], theT[1], theT[2 * w], theT[2], theT[w + 1]);
  else
  {
    theS.D3(U, V, aP, theT[w], theT[1], theT[2 * w], theT[2], theT[w + 1], theT[3 * w], theT[3], theT[2 * w + 1],
            theT[w + 2]);
    for (Standard_Integer k = 4; k <= theMax; ++k)
      for (Standard_Integer p = 0; p <= k; ++p)
        theT[p * w + (k - p)] = theS.DN(U, V, p, k - p);
  }
  theT[0] = gp_Vec(aP.XYZ());
}
} // namespace

Geom_OffsetSurface::Geom_OffsetSurface(const Handle(Geom_Surface)& theS, const Standard_Real theOffset,
                                       const Standard_Boolean)
    : myOffset(theOffset)
{
  SetBasisSurface(theS);
}

void Geom_OffsetSurface::SetBasisSurface(const Handle(Geom_Surface)& theS)
{
  if (theS.IsNull())
    Standard_NullObject::Raise("Geom_OffsetSurface");
  // A copy is held because UReverse, VReverse and Transform modify the basis in place, which would
  // otherwise alter the caller's surface.
  myBasis = Handle(Geom_Surface)::DownCast(theS->Copy());
}

void Geom_OffsetSurface::evaluate(const Standard_Real U, const Standard_Real V, const Standard_Integer theOrder,
                                  gp_Vec* theD) const
{
  // Room for the orders of D0 .. D3 on the stack; DN of a higher order takes
  // it from the heap.
  const Standard_Integer n = theOrder, w = n + 1, ws = n + 2;
  // For n = 3 the basis table is 5 x 5, as the normal needs S up to order n + 1, and the tables of
  // W and |W| are 4 x 4.
  gp_Vec                 aLocalS[25], aLocalW[16];
  Standard_Real          aLocalM[16];
  std::vector<gp_Vec>        aHeapS, aHeapW;
  std::vector<Standard_Real> aHeapM;
  gp_Vec*                    aS = aLocalS;
  gp_Vec*                    aW = aLocalW;
  Standard_Real*             aM = aLocalM;
  if (n > 3)
  {
    aHeapS.resize(static_cast<size_t>(ws * ws));
    aHeapW.resize(static_cast<size_t>(w * w));
    aHeapM.resize(static_cast<size_t>(w * w));
    aS = aHeapS.data();
    aW = aHeapW.data();
    aM = aHeapM.data();
  }
  basisTable(*myBasis, U, V, n + 1, aS);
  // The basis table has rows of ws = n + 2 entries, whereas aW, aM and theD have rows of w = n +
  // 1; mixing the two strides would read the wrong derivative.
  auto s = [&](Standard_Integer p, Standard_Integer q) -> const gp_Vec& { return aS[p * ws + q]; };

  CSLib_NormalStatus aStatus = CSLib_Singular;
  gp_Dir             aNormal;
  // This decides between the regular and the singular path. At the pole of a sphere, for example,
  // S_u vanishes and the quotient W / |W| cannot be formed. Past this test |W| can serve as a
  // divisor.
  CSLib::Normal(s(1, 0), s(0, 1), THE_MAG_TOL, aStatus, aNormal);
  if (aStatus != CSLib_Defined)
  {
    evaluateSingular(U, V, theOrder, theD);
    return;
  }

  // W = S_u ^ S_v and its derivatives (Leibniz), then the derivatives of
  // |W| from those of |W|^2, then those of N = W / |W| from W = N |W|; the
  // triangle i + j <= n only needs itself.
  for (Standard_Integer i = 0; i <= n; ++i)
    for (Standard_Integer j = 0; i + j <= n; ++j)
    {
      gp_XYZ aSum(0.0, 0.0, 0.0);
      for (Standard_Integer a = 0; a <= i; ++a)
        for (Standard_Integer b = 0; b <= j; ++b)
          aSum += s(a + 1, b).XYZ().Crossed(s(i - a, j - b + 1).XYZ()) * (binomial(i, a) * binomial(j, b));
      aW[i * w + j] = gp_Vec(aSum);
    }
  const Standard_Real aM0 = aW[0].Magnitude();
  for (Standard_Integer i = 0; i <= n; ++i)
    for (Standard_Integer j = 0; i + j <= n; ++j)
    {
      // The order (0, 0) is set directly, because the formula below solves for a derivative of |W|
      // and starts from the value itself.
      if (i == 0 && j == 0)
      {
        aM[0] = aM0;
        continue;
      }
      Standard_Real aSq = 0.0;
      for (Standard_Integer a = 0; a <= i; ++a)
        for (Standard_Integer b = 0; b <= j; ++b)
        {
          const Standard_Real aC = binomial(i, a) * binomial(j, b);
          aSq += aC * aW[a * w + b].Dot(aW[(i - a) * w + (j - b)]);
          // The terms left out here are the two holding the unknown aM(i, j), each multiplied by
          // |W|. What remains in aSq is 2 |W| aM(i, j), hence the division by 2 aM0. The factors
          // subtracted have lower orders and were filled by earlier passes of the i and j loops.
          if ((a != 0 || b != 0) && (a != i || b != j))
            aSq -= aC * aM[a * w + b] * aM[(i - a) * w + (j - b)];
        }
      aM[i * w + j] = aSq / (2.0 * aM0);
    }
  // Leibniz on W = N |W| gives the derivative (i, j) of N once the lower ones are known, so i and
  // j must rise. The skipped term a = i, b = j is the unknown itself, multiplied by aM0.
  for (Standard_Integer i = 0; i <= n; ++i)
    for (Standard_Integer j = 0; i + j <= n; ++j)
    {
      gp_XYZ aN = aW[i * w + j].XYZ();
      for (Standard_Integer a = 0; a <= i; ++a)
        for (Standard_Integer b = 0; b <= j; ++b)
          if (a != i || b != j)
            aN -= theD[a * w + b].XYZ() * (binomial(i, a) * binomial(j, b) * aM[(i - a) * w + (j - b)]);
      // theD holds the normal's derivatives until the end.
      theD[i * w + j] = gp_Vec(aN / aM0);
    }
  // The offset is constant, so each derivative of the result is the one of S plus myOffset times
  // the one of N. Entries with i + j > n stay unwritten.
  for (Standard_Integer i = 0; i <= n; ++i)
    for (Standard_Integer j = 0; i + j <= n; ++j)
      theD[i * w + j] = s(i, j) + theD[i * w + j] * myOffset;
}

void Geom_OffsetSurface::evaluateSingular(const Standard_Real U, const Standard_Real V,
                                          const Standard_Integer theOrder, gp_Vec* theD) const
{
  // The limit normal is searched up to the derivatives of order 3 of W; its
  // derivatives of order theOrder then need W up to theOrder + 3 in each
  // parameter, and S one order further.
  const Standard_Integer K = 3;
  // Orders 0 and 1 both give L = 4, and order 3 gives L = 6, so S is then read up to order 7 in
  // each parameter.
  const Standard_Integer L = std::max(K + 1, theOrder + K);
  TColgp_Array2OfVec     aDerSurf(0, L + 1, 0, L + 1);
  gp_Pnt                 aP;
  myBasis->D0(U, V, aP);
  aDerSurf(0, 0) = gp_Vec(aP.XYZ());
  // The full square is filled, not just a triangle: the entry (i, j) of aDerNUV draws on
  // derivatives of S up to i + 1 in U and j + 1 in V, and aDerNUV is square too.
  for (Standard_Integer p = 0; p <= L + 1; ++p)
    for (Standard_Integer q = 0; q <= L + 1; ++q)
      if (p + q > 0)
        aDerSurf(p, q) = myBasis->DN(U, V, p, q);
  TColgp_Array2OfVec aDerNUV(0, L, 0, L);
  for (Standard_Integer i = 0; i <= L; ++i)
    for (Standard_Integer j = 0; j <= L; ++j)
      aDerNUV(i, j) = CSLib::DNNUV(i, j, aDerSurf);

  Standard_Real aU1, aU2, aV1, aV2;
  // At an edge of the domain the surface lies on one side of the point; the bounds let
  // CSLib::Normal take this into account when it chooses the direction of the limit normal.
  myBasis->Bounds(aU1, aU2, aV1, aV2);
  CSLib_NormalStatus aStatus = CSLib_Singular;
  gp_Dir             aNormal;
  Standard_Integer   anOrderU = 0, anOrderV = 0;
  CSLib::Normal(K, aDerNUV, THE_MAG_TOL, U, V, aU1, aU2, aV1, aV2, aStatus, aNormal, anOrderU, anOrderV);
  if (aStatus != CSLib_Defined)
    Geom_UndefinedValue::Raise("Geom_OffsetSurface: the normal is not defined");

  const Standard_Integer w = theOrder + 1;
  // The point uses aNormal directly, so order 0 needs no derivatives of the normal and returns
  // early.
  theD[0]                  = aDerSurf(0, 0) + gp_Vec(aNormal) * myOffset;
  if (theOrder == 0)
    return;
  // DNNormal works from the derivative of W at the orders found above and may give the direction
  // opposite to aNormal. The sign of their dot product brings the derivatives to the side used for
  // the point; without it theD[0] and the other entries could describe opposite offsets.
  const Standard_Real aSense =
    CSLib::DNNormal(0, 0, aDerNUV, anOrderU, anOrderV).Dot(gp_Vec(aNormal)) < 0.0 ? -1.0 : 1.0;
  for (Standard_Integer i = 0; i <= theOrder; ++i)
    for (Standard_Integer j = 0; i + j <= theOrder; ++j)
      if (i + j > 0)
        theD[i * w + j] =
          aDerSurf(i, j) + CSLib::DNNormal(i, j, aDerNUV, anOrderU, anOrderV) * (aSense * myOffset);
}

Handle(Geom_Surface) Geom_OffsetSurface::Surface() const
{
  const Standard_Real d = myOffset;
  Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(myBasis);
  if (!aTrimmed.IsNull())
  {
    // A trimmed basis is handled by offsetting the surface beneath it and trimming the result
    // again. The same bounds apply because the equivalent surface keeps the parameters (U, V). A
    // null answer from the inner surface is passed on.
    Handle(Geom_Surface) anInner = Geom_OffsetSurface(aTrimmed->BasisSurface(), d, Standard_True).Surface();
    if (anInner.IsNull())
      return anInner;
    Standard_Real aU1, aU2, aV1, aV2;
    aTrimmed->Bounds(aU1, aU2, aV1, aV2);
    return new Geom_RectangularTrimmedSurface(anInner, aU1, aU2, aV1, aV2);
  }
  Handle(Geom_ElementarySurface) anElem = Handle(Geom_ElementarySurface)::DownCast(myBasis);
  if (anElem.IsNull())
    return Handle(Geom_Surface)();

  // The normal of the parameterisation points outwards on a right-handed
  // frame and inwards on a left-handed one.
  gp_Ax3              aPos   = anElem->Position();
  const Standard_Real aSense = aPos.Direct() ? 1.0 : -1.0;
  const Standard_Real aTol   = gp::Resolution();
  if (anElem->IsKind(STANDARD_TYPE(Geom_Plane)))
  {
    // X ^ Y is used rather than the main direction of the frame, since the two are opposite on a
    // left-handed frame and the normal of the parameterisation follows X ^ Y.
    const gp_XYZ aN = aPos.XDirection().XYZ().Crossed(aPos.YDirection().XYZ());
    aPos.SetLocation(gp_Pnt(aPos.Location().XYZ() + aN * d));
    return new Geom_Plane(aPos);
  }
  if (Handle(Geom_CylindricalSurface) aC = Handle(Geom_CylindricalSurface)::DownCast(anElem))
  {
    // With radius 5 and d = -2 the result is 3 on a right-handed frame and 7 on a left-handed one.
    // With d = -5 the radius falls to 0, no cylinder remains, and a null handle is returned.
    const Standard_Real aR = aC->Radius() + aSense * d;
    return aR > aTol ? new Geom_CylindricalSurface(aPos, aR) : Handle(Geom_Surface)();
  }
  if (Handle(Geom_ConicalSurface) aC = Handle(Geom_ConicalSurface)::DownCast(anElem))
  {
    const Standard_Real anA = aC->SemiAngle();
    // The normal of a cone leans against the axis, so the offset splits into a radial part, d cos
    // A, and an axial part, d sin A. For radius 5, A = 30 degrees and d = 2 on a right-handed
    // frame, the radius becomes about 6.73 and the location moves back by 1.
    const Standard_Real aR  = aC->RefRadius() + aSense * d * std::cos(anA);
    // Zero is accepted here, unlike for the cylinder: the reference section is then the apex and
    // the cone still exists.
    if (aR < 0.0)
      return Handle(Geom_Surface)();
    aPos.SetLocation(gp_Pnt(aPos.Location().XYZ() - aPos.Direction().XYZ() * (aSense * d * std::sin(anA))));
    return new Geom_ConicalSurface(aPos, anA, aR);
  }
  if (Handle(Geom_SphericalSurface) aS = Handle(Geom_SphericalSurface)::DownCast(anElem))
  {
    const Standard_Real aR = aS->Radius() + aSense * d;
    return aR > aTol ? new Geom_SphericalSurface(aPos, aR) : Handle(Geom_Surface)();
  }
  if (Handle(Geom_ToroidalSurface) aT = Handle(Geom_ToroidalSurface)::DownCast(anElem))
  {
    // The offset changes the radius of the tube alone; the circle along its centre keeps the major
    // radius.
    const Standard_Real aR = aT->MinorRadius() + aSense * d;
    return aR > aTol ? new Geom_ToroidalSurface(aPos, aT->MajorRadius(), aR) : Handle(Geom_Surface)();
  }
  // Other elementary kinds have no equivalent here, so callers must be ready for a null handle.
  return Handle(Geom_Surface)();
}

void Geom_OffsetSurface::UReverse()
{
  myBasis->UReverse();
  // Reversing U flips S_u and with it the normal, so the offset changes sign to keep the same
  // points.
  myOffset = -myOffset;
}

Standard_Real Geom_OffsetSurface::UReversedParameter(const Standard_Real U) const
{
  return myBasis->UReversedParameter(U);
}

void Geom_OffsetSurface::VReverse()
{
  myBasis->VReverse();
  // The normal flips here too; after both reversals the two sign changes cancel and the offset is
  // back to its first value.
  myOffset = -myOffset;
}

Standard_Real Geom_OffsetSurface::VReversedParameter(const Standard_Real V) const
{
  return myBasis->VReversedParameter(V);
}

void Geom_OffsetSurface::TransformParameters(Standard_Real& U, Standard_Real& V, const gp_Trsf& theT) const
{
  myBasis->TransformParameters(U, V, theT);
}

gp_GTrsf2d Geom_OffsetSurface::ParametricTransformation(const gp_Trsf& theT) const
{
  return myBasis->ParametricTransformation(theT);
}

void Geom_OffsetSurface::Bounds(Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const
{
  myBasis->Bounds(U1, U2, V1, V2);
}

Standard_Boolean Geom_OffsetSurface::IsUClosed() const
{
  return myBasis->IsUClosed();
}

Standard_Boolean Geom_OffsetSurface::IsVClosed() const
{
  return myBasis->IsVClosed();
}

Standard_Boolean Geom_OffsetSurface::IsUPeriodic() const
{
  return myBasis->IsUPeriodic();
}

Standard_Real Geom_OffsetSurface::UPeriod() const
{
  return myBasis->UPeriod();
}

Standard_Boolean Geom_OffsetSurface::IsVPeriodic() const
{
  return myBasis->IsVPeriodic();
}

Standard_Real Geom_OffsetSurface::VPeriod() const
{
  return myBasis->VPeriod();
}

Handle(Geom_Curve) Geom_OffsetSurface::UIso(const Standard_Real U) const
{
  // An iso-line exists just where Surface finds an equivalent; otherwise the result is a null
  // handle that the caller must test. The equivalent is built anew on each call.
  const Handle(Geom_Surface) anEquivalent = Surface();
  return anEquivalent.IsNull() ? Handle(Geom_Curve)() : anEquivalent->UIso(U);
}

Handle(Geom_Curve) Geom_OffsetSurface::VIso(const Standard_Real V) const
{
  const Handle(Geom_Surface) anEquivalent = Surface();
  return anEquivalent.IsNull() ? Handle(Geom_Curve)() : anEquivalent->VIso(V);
}

GeomAbs_Shape Geom_OffsetSurface::Continuity() const
{
  // The normal uses the first derivatives of the basis, which costs one order of continuity; a
  // basis below C2 is reported as C0.
  switch (myBasis->Continuity())
  {
    case GeomAbs_CN: return GeomAbs_CN;
    case GeomAbs_C3: return GeomAbs_C2;
    case GeomAbs_C2: return GeomAbs_C1;
    default:         return GeomAbs_C0;
  }
}

Standard_Boolean Geom_OffsetSurface::IsCNu(const Standard_Integer N) const
{
  return myBasis->IsCNu(N + 1);
}

Standard_Boolean Geom_OffsetSurface::IsCNv(const Standard_Integer N) const
{
  return myBasis->IsCNv(N + 1);
}

void Geom_OffsetSurface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& theP) const
{
  gp_Vec aD[1];
  evaluate(U, V, 0, aD);
  theP.SetXYZ(aD[0].XYZ());
}

void Geom_OffsetSurface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  // For order 1 the rows have 2 entries, so S_u is at 1 * 2 + 0 = 2 and S_v at 1. Entry 3 would be
  // of order 2 and is not filled.
  gp_Vec aD[4];
  evaluate(U, V, 1, aD);
  theP.SetXYZ(aD[0].XYZ());
  theD1U = aD[2];
  theD1V = aD[1];
}

void Geom_OffsetSurface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  // Rows have 3 entries here: the second U derivative is at 2 * 3 = 6 and the mixed one at 3 + 1 =
  // 4.
  gp_Vec aD[9];
  evaluate(U, V, 2, aD);
  theP.SetXYZ(aD[0].XYZ());
  theD1U  = aD[3];
  theD1V  = aD[1];
  theD2U  = aD[6];
  theD2V  = aD[2];
  theD2UV = aD[4];
}

void Geom_OffsetSurface::D3(const Standard_Real U, const Standard_Real V, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  // Rows have 4 entries, so the derivative UUV is at 2 * 4 + 1 = 9 and UVV at 4 + 2 = 6.
  gp_Vec aD[16];
  evaluate(U, V, 3, aD);
  theP.SetXYZ(aD[0].XYZ());
  theD1U   = aD[4];
  theD1V   = aD[1];
  theD2U   = aD[8];
  theD2V   = aD[2];
  theD2UV  = aD[5];
  theD3U   = aD[12];
  theD3V   = aD[3];
  theD3UUV = aD[9];
  theD3UVV = aD[6];
}

gp_Vec Geom_OffsetSurface::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                              const Standard_Integer Nv) const
{
  // Order (0, 0) is refused as well, because it is the point and not a derivative.
  if (Nu < 0 || Nv < 0 || Nu + Nv < 1)
    Standard_RangeError::Raise("Geom_OffsetSurface::DN");
  // The table is sized by the total order: for Nu = 2, Nv = 1 it is 4 x 4 and the answer is at
  // index 9, as in D3.
  const Standard_Integer n = Nu + Nv;
  std::vector<gp_Vec>    aD(static_cast<size_t>((n + 1) * (n + 1)));
  evaluate(U, V, n, aD.data());
  return aD[static_cast<size_t>(Nu * (n + 1) + Nv)];
}

void Geom_OffsetSurface::Transform(const gp_Trsf& theT)
{
  myBasis->Transform(theT);
  // The signed factor is wanted here. Under a scale s both S_u and S_v take the factor, so its
  // sign cancels in their cross product and the normal is just rotated, while the offset vector
  // must take s itself. An offset of 3 under a scale of -2 becomes -6.
  myOffset *= theT.ScaleFactor();
}

Handle(Geom_Geometry) Geom_OffsetSurface::Copy() const
{
  // The constructor copies the basis again, so the new surface can be reversed or moved without
  // changing this one.
  return new Geom_OffsetSurface(myBasis, myOffset, Standard_True);
}
