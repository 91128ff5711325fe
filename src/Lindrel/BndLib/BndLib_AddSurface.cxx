/*
 * Bounds a surface patch seen through an adaptor and merges it into the caller's box. After the
 * input check, patches with an infinite bound are settled first; finite ones are then split by
 * surface type. Planes use their corners, other elementary surfaces go to BndLib, Bezier and
 * B-spline patches use poles where the poles can bound them, and the remaining cases are sampled
 * on a grid. An offset surface calls the same entry again for its basis.
 */
#include <BndLib_AddSurface.hxx>

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_Surface.hxx>
#include <BSplCLib.hxx>
#include <BndLib.hxx>
#include <BndLib_FiniteData.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real THE_2PI  = 6.283185307179586;
constexpr Standard_Real THE_PI_2 = 1.5707963267948966;

// The range of poles [theLo, theHi] that can act on [theTMin, theTMax]
// (flat knots theK, degree theDeg, clamped non-periodic numbering).
void activePoleRange(const TColStd_Array1OfReal& theK, const Standard_Integer theDeg, const Standard_Real theTMin,
                     const Standard_Real theTMax, Standard_Integer& theLo, Standard_Integer& theHi)
{
  const Standard_Integer aLoK = theK.Lower(), aHiK = theK.Upper();
  Standard_Integer       iMin = theLo, iMax = theHi;
  // The knots do not decrease, so the loop leaves iMin at the last knot not above theTMin and iMax
  // at the first knot not below theTMax.
  for (Standard_Integer i = aLoK; i < aHiK; ++i)
  {
    if (theTMin >= theK(i))
      iMin = i;
    if (theK(aHiK + aLoK - i) >= theTMax)
      iMax = aHiK + aLoK - i;
  }
  const Standard_Integer aShift = 1;
  // The result may hold more poles than strictly act, but not fewer. For degree 2, knots 0 0 0 1 2
  // 3 3 3 and the range [0, 1], iMin is 3 and iMax is 4, so poles 1 to 4 of the 5 are kept,
  // although only 1 to 3 act.
  const Standard_Integer aLo    = Max(iMin - 2 * theDeg + 2 - aShift, theLo);
  const Standard_Integer aHi    = Min(iMax + theDeg - 1 - aShift, theHi);
  if (aLo <= aHi)
  {
    theLo = aLo;
    theHi = aHi;
  }
}

// Relies on the convex hull property: with positive weights the patch lies inside the box of the
// poles that act on it.
void addSurfacePoles(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                     const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol,
                     Bnd_Box& theB)
{
  const TColgp_Array2OfPnt* aPoles = nullptr;
  // These handles keep the surface, and with it the pole array behind aPoles, alive until the loop
  // is done.
  Handle(Geom_BezierSurface)  aBz;
  Handle(Geom_BSplineSurface) aBs;
  if (theS.GetType() == GeomAbs_BezierSurface)
  {
    aBz    = theS.Bezier();
    aPoles = &aBz->Poles();
  }
  else
  {
    aBs    = theS.BSpline();
    aPoles = &aBs->Poles();
  }
  Standard_Integer r1 = aPoles->LowerRow(), r2 = aPoles->UpperRow();
  Standard_Integer c1 = aPoles->LowerCol(), c2 = aPoles->UpperCol();
  if (!aBs.IsNull())
  {
    Standard_Real u0, u1, v0, v1;
    aBs->Bounds(u0, u1, v0, v1);
    // A periodic direction keeps all its poles.
    if ((theUMin > u0 || theUMax < u1) && !aBs->IsUPeriodic())
      activePoleRange(aBs->UKnotSequence(), aBs->UDegree(), theUMin, theUMax, r1, r2);
    if ((theVMin > v0 || theVMax < v1) && !aBs->IsVPeriodic())
      activePoleRange(aBs->VKnotSequence(), aBs->VDegree(), theVMin, theVMax, c1, c2);
  }
  for (Standard_Integer i = r1; i <= r2; ++i)
    for (Standard_Integer j = c1; j <= c2; ++j)
      theB.Add(aPoles->Value(i, j));
  theB.Enlarge(theTol);
}

Standard_Integer gridSize(const Standard_Integer theNbPoles, const Standard_Integer theNbKnots,
                          const Standard_Integer theDeg, const GeomAbs_SurfaceType theType)
{
  Standard_Integer n = 33;
  if (theType == GeomAbs_BezierSurface)
    n = 2 * theNbPoles;
  else if (theType == GeomAbs_BSplineSurface)
    n = (theNbKnots - 1) * (2 * theDeg + 2);
  // At least 3 nodes are needed, because the deviation test compares a node with a neighbour on
  // either side; the cap of 50 limits the evaluations. A cubic direction with 5 knots gets 4 * 8 =
  // 32 nodes, one with 11 knots would get 80 and is cut to 50.
  return Max(3, Min(50, n));
}

// Samples a grid of Nu x Nv points and widens the box by 1.5 times the
// largest distance between a node and the midpoint of its two neighbours
// along a row or a column.
void addSampledGrid(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                    const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Integer theNu,
                    const Standard_Integer theNv, const Standard_Real theTol, Bnd_Box& theB)
{
  Bnd_Box                aL;
  Standard_Real          aDev = 0.0;
  TColgp_Array2OfPnt     aRow(1, 2, 1, theNv); // the two previous rows
  for (Standard_Integer i = 1; i <= theNu; ++i)
  {
    const Standard_Real u = theUMin + (theUMax - theUMin) * (i - 1) / (theNu - 1);
    gp_Pnt              aPrev2, aPrev1;
    for (Standard_Integer j = 1; j <= theNv; ++j)
    {
      const Standard_Real v = theVMin + (theVMax - theVMin) * (j - 1) / (theNv - 1);
      gp_Pnt              aP;
      theS.D0(u, v, aP);
      aL.Add(aP);
      // From the third node on, the middle one of the last three is tested against the midpoint of
      // the outer two, first along the row and then across rows.
      if (j >= 3)
        aDev = Max(aDev, aPrev1.Distance(gp_Pnt(0.5 * (aPrev2.XYZ() + aP.XYZ()))));
      if (i >= 3)
        aDev = Max(aDev, aRow(2, j).Distance(gp_Pnt(0.5 * (aRow(1, j).XYZ() + aP.XYZ()))));
      aPrev2 = aPrev1;
      aPrev1 = aP;
      // The shift comes after the test across rows and before the new point is stored, so row 1 is
      // two steps back and row 2 one step back when the next row reads them.
      aRow(1, j) = aRow(2, j);
      aRow(2, j) = aP;
    }
  }
  aL.Enlarge(1.5 * aDev);
  // Get includes the gap just set, so Update stores the deviation in the bounds and Tol is added
  // on top of it instead of being absorbed by the larger gap.
  Standard_Real x1, y1, z1, x2, y2, z2;
  aL.Get(x1, y1, z1, x2, y2, z2);
  theB.Update(x1, y1, z1, x2, y2, z2);
  theB.Enlarge(theTol);
}

// Gives a finite parameter within the range, so that the plane can be evaluated: an infinite lower
// end with 5 gives -5, and 3 with an infinite upper end gives 13.
Standard_Real referenceValue(const Standard_Real theMin, const Standard_Real theMax)
{
  const bool anInf1 = Precision::IsInfinite(theMin), anInf2 = Precision::IsInfinite(theMax);
  if (anInf1 && anInf2)
    return 0.0;
  if (anInf1)
    return theMax - 10.0;
  if (anInf2)
    return theMin + 10.0;
  return 0.5 * (theMin + theMax);
}

void addInfinitePlane(const gp_Pln& thePl, const Standard_Real theUMin, const Standard_Real theUMax,
                      const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol,
                      Bnd_Box& theB)
{
  const gp_Pnt aP = ElSLib::Value(referenceValue(theUMin, theUMax), referenceValue(theVMin, theVMax), thePl);
  const gp_Dir& aN = thePl.Axis().Direction();
  const Standard_Real anEps = 2.220446049250313e-16;
  // A plane normal to a coordinate axis has one constant coordinate, which any of its points
  // supplies; the other two directions are opened both ways, even if just one bound is infinite.
  // IsParallel also accepts the opposite direction.
  if (aN.IsParallel(gp_Dir(1.0, 0.0, 0.0), anEps))
  {
    theB.Add(aP);
    theB.OpenYmin(); theB.OpenYmax(); theB.OpenZmin(); theB.OpenZmax();
  }
  else if (aN.IsParallel(gp_Dir(0.0, 1.0, 0.0), anEps))
  {
    theB.Add(aP);
    theB.OpenXmin(); theB.OpenXmax(); theB.OpenZmin(); theB.OpenZmax();
  }
  else if (aN.IsParallel(gp_Dir(0.0, 0.0, 1.0), anEps))
  {
    theB.Add(aP);
    theB.OpenXmin(); theB.OpenXmax(); theB.OpenYmin(); theB.OpenYmax();
  }
  else
  {
    // An oblique plane is given the whole space, which no tolerance can enlarge.
    theB.SetWhole();
    return;
  }
  theB.Enlarge(theTol);
}
} // namespace

void BndLib_AddSurface::Add(const Adaptor3d_Surface& S, const Standard_Real Tol, Bnd_Box& B)
{
  Add(S, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(), Tol, B);
}

void BndLib_AddSurface::Add(const Adaptor3d_Surface& S, const Standard_Real UMin, const Standard_Real UMax,
                            const Standard_Real VMin, const Standard_Real VMax, const Standard_Real Tol, Bnd_Box& B)
{
  if (std::isnan(UMin) || std::isnan(UMax) || std::isnan(VMin) || std::isnan(VMax) || !std::isfinite(Tol)
      || !BndLib_FiniteData::IsFinite(S))
    Standard_ConstructionError::Raise("BndLib_AddSurface::Add - Non-finite data");
  const GeomAbs_SurfaceType aType = S.GetType();
  // Settled before the switch, so the cases below work with finite bounds. Every type but the
  // plane gets the whole space here, even a cylinder that is infinite in V alone.
  if (Precision::IsInfinite(UMin) || Precision::IsInfinite(UMax) || Precision::IsInfinite(VMin)
      || Precision::IsInfinite(VMax))
  {
    if (aType == GeomAbs_Plane)
      addInfinitePlane(S.Plane(), UMin, UMax, VMin, VMax, Tol, B);
    else
      B.SetWhole();
    return;
  }
  switch (aType)
  {
    case GeomAbs_Plane:
    {
      const gp_Pln aPl = S.Plane();
      // A plane maps the parameter rectangle to a flat rectangle, so its four corners bound it.
      B.Add(ElSLib::Value(UMin, VMin, aPl));
      B.Add(ElSLib::Value(UMin, VMax, aPl));
      B.Add(ElSLib::Value(UMax, VMin, aPl));
      B.Add(ElSLib::Value(UMax, VMax, aPl));
      B.Enlarge(Tol);
      return;
    }
    case GeomAbs_Cylinder: BndLib::Add(S.Cylinder(), UMin, UMax, VMin, VMax, Tol, B); return;
    case GeomAbs_Cone: BndLib::Add(S.Cone(), UMin, UMax, VMin, VMax, Tol, B); return;
    case GeomAbs_Torus: BndLib::Add(S.Torus(), UMin, UMax, VMin, VMax, Tol, B); return;
    case GeomAbs_Sphere:
    {
      const Standard_Real anAng = Precision::Angular();
      // The full parameter range, within the angular tolerance, uses the whole-sphere form, which
      // needs no bounds.
      if (Abs(UMin) < anAng && Abs(UMax - THE_2PI) < anAng && Abs(VMin + THE_PI_2) < anAng
          && Abs(VMax - THE_PI_2) < anAng)
        BndLib::Add(S.Sphere(), Tol, B);
      else
        BndLib::Add(S.Sphere(), UMin, UMax, VMin, VMax, Tol, B);
      return;
    }
    case GeomAbs_BezierSurface:
    {
      const Standard_Real t = Precision::PConfusion();
      if (Abs(UMin - S.FirstUParameter()) > t || Abs(VMin - S.FirstVParameter()) > t
          || Abs(UMax - S.LastUParameter()) > t || Abs(VMax - S.LastVParameter()) > t)
      {
        // A sub-patch is bounded by the poles of its own segment.
        if (UMin < UMax && VMin < VMax)
        {
          // Segment alters the surface in place, so the sub-patch is cut from a copy. It also
          // needs increasing bounds, which is why an empty or reversed range is sampled instead.
          Handle(Geom_BezierSurface) aCopy = Handle(Geom_BezierSurface)::DownCast(S.Bezier()->Copy());
          aCopy->Segment(UMin, UMax, VMin, VMax);
          const TColgp_Array2OfPnt& aP = aCopy->Poles();
          for (Standard_Integer i = aP.LowerRow(); i <= aP.UpperRow(); ++i)
            for (Standard_Integer j = aP.LowerCol(); j <= aP.UpperCol(); ++j)
              B.Add(aP(i, j));
          B.Enlarge(Tol);
        }
        else
          addSampledGrid(S, UMin, UMax, VMin, VMax, gridSize(S.NbUPoles(), 0, 0, aType),
                         gridSize(S.NbVPoles(), 0, 0, aType), Tol, B);
      }
      else
        addSurfacePoles(S, UMin, UMax, VMin, VMax, Tol, B);
      return;
    }
    case GeomAbs_BSplineSurface:
    {
      const Standard_Real t = Precision::PConfusion();
      Standard_Real       u0, u1, v0, v1;
      S.BSpline()->Bounds(u0, u1, v0, v1);
      // The poles bound the surface only within its own parameter bounds, so a range reaching
      // further is sampled. Inside them addSurfacePoles drops the poles that cannot act.
      if (UMin < u0 - t || VMin < v0 - t || UMax > u1 + t || VMax > v1 + t)
        addSampledGrid(S, UMin, UMax, VMin, VMax, gridSize(0, S.NbUKnots(), S.UDegree(), aType),
                       gridSize(0, S.NbVKnots(), S.VDegree(), aType), Tol, B);
      else
        addSurfacePoles(S, UMin, UMax, VMin, VMax, Tol, B);
      return;
    }
    case GeomAbs_OffsetSurface:
    {
      Add(S.BasisSurface()->Surface(), UMin, UMax, VMin, VMax, Tol, B);
      // An offset point lies at the offset distance from its basis point, so the basis box widened
      // by that distance contains it. Enlarge keeps the larger gap, so Tol, already applied by the
      // inner call, is not counted twice: offset -2 with Tol 0.1 leaves a gap of 2.1, unless B had
      // a larger one.
      B.Enlarge(Abs(S.OffsetValue()) + Tol);
      return;
    }
    default:
      addSampledGrid(S, UMin, UMax, VMin, VMax, 33, 33, Tol, B);
      return;
  }
}
