/*
 * Turns a sequence of section curves into a section law by way of one B-spline surface, with U
 * along the section and V along the sweep. The constructors store their input and then build the
 * surface, either by approximating the sections or by cutting a reference surface; its poles are
 * then flattened into a net. Evaluating at V runs that net through a single B-spline evaluation
 * into a shared work buffer, from which poles, weights and derivatives are read before the next
 * evaluation overwrites it. Shape queries read the surface, while the tests for constant and
 * conical laws read the section curves themselves.
 */
#include <GeomFill_NSections.hxx>

#include <BSplCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_AppSurf.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_NSections, GeomFill_SectionLaw)

namespace
{
constexpr Standard_Real THE_TOL_3D  = 1.e-7; // distances of the special laws
constexpr Standard_Real THE_TOL_ANG = 1.e-4; // angles of the special laws
constexpr Standard_Real THE_PCONF   = 1.e-9; // parameters
constexpr Standard_Real THE_MIN_W   = 1.e-8; // weight floor of the derivatives

// The angle between two directions lies in [0, pi], so opposite directions count as parallel too:
// an angle of pi - 0.00005 passes through the second test.
Standard_Boolean isParallel(const gp_Dir& D1, const gp_Dir& D2)
{
  const Standard_Real a = D1.Angle(D2);
  return a <= THE_TOL_ANG || M_PI - a <= THE_TOL_ANG;
}

//! P1 and P2 coincide or are joined by a vector parallel to D.
Standard_Boolean alongAxis(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Dir& D)
{
  const gp_Vec V(P1, P2);
  // The length is tested first because gp_Dir cannot be built from a null vector; coincident
  // points must return before that conversion.
  return V.Magnitude() < THE_TOL_3D || isParallel(gp_Dir(V), D);
}
} // namespace

GeomFill_NSections::GeomFill_NSections(const TColGeom_SequenceOfCurve& NC)
{
  TColStd_SequenceOfReal aParams;
  const Standard_Integer n = NC.Length();
  // Spreads the sections evenly over [0, 1]: five of them get 0, 0.25, 0.5, 0.75 and 1. The test
  // on n keeps a single section from dividing by zero; ComputeSurface then rejects it.
  for (Standard_Integer i = 1; i <= n; i++)
    aParams.Append(n > 1 ? Standard_Real(i - 1) / (n - 1) : 0.);
  init(NC, aParams, 0., 1., 0., 1.);
  ComputeSurface();
}

GeomFill_NSections::GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP)
{
  init(NC, NP, 0., 1., 0., 1.);
  ComputeSurface();
}

GeomFill_NSections::GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP,
                                       const Standard_Real UF, const Standard_Real UL, const Standard_Real VF,
                                       const Standard_Real VL)
{
  init(NC, NP, UF, UL, VF, VL);
  ComputeSurface();
}

GeomFill_NSections::GeomFill_NSections(const TColGeom_SequenceOfCurve& NC, const GeomFill_SequenceOfTrsf& Trsfs,
                                       const TColStd_SequenceOfReal& NP, const Standard_Real UF,
                                       const Standard_Real UL, const Standard_Real VF, const Standard_Real VL,
                                       const Handle(Geom_BSplineSurface)& Surf)
{
  init(NC, NP, UF, UL, VF, VL);
  // The reference surface must be in place before ComputeSurface, which chooses its branch by
  // whether this handle is null.
  myTrsfs   = Trsfs;
  myRefSurf = Surf;
  ComputeSurface();
}

void GeomFill_NSections::init(const TColGeom_SequenceOfCurve& NC, const TColStd_SequenceOfReal& NP,
                              const Standard_Real UF, const Standard_Real UL, const Standard_Real VF,
                              const Standard_Real VL)
{
  mySections = NC;
  myParams   = NP;
  myUFirst   = UF;
  myULast    = UL;
  myVFirst   = VF;
  myVLast    = VL;
}

// Without a reference surface the sections are made compatible and approximated; with one, the
// sections are not read and the surface is a U range of the reference. Both branches end in
// setSurface, which prepares the data D0, D1 and D2 evaluate.
void GeomFill_NSections::ComputeSurface()
{
  Handle(Geom_BSplineSurface) aResult;
  if (myRefSurf.IsNull())
  {
    const Standard_Integer n = mySections.Length();
    if (n < 2)
      throw Standard_ConstructionError("GeomFill_NSections: fewer than two sections");

    GeomFill_SectionGenerator aGen;
    for (Standard_Integer i = 1; i <= n; i++)
    {
      Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(mySections.Value(i));
      if (aBS.IsNull())
        aBS = GeomConvert::CurveToBSplineCurve(mySections.Value(i), Convert_QuasiAngular);
      TColStd_Array1OfReal aKnots(1, aBS->NbKnots());
      aBS->Knots(aKnots);
      // Maps each section's knots linearly onto the common range [myUFirst, myULast], so that
      // equal U means the same relative position on every section. With the range [0, 1], knots 0,
      // 2, 4 become 0, 0.5, 1.
      BSplCLib::Reparametrize(myUFirst, myULast, aKnots);
      aBS->SetKnots(aKnots);
      aGen.AddCurve(aBS);
    }
    Handle(TColStd_HArray1OfReal) aParams = new TColStd_HArray1OfReal(1, myParams.Length());
    for (Standard_Integer i = 1; i <= myParams.Length(); i++)
      aParams->SetValue(i, myParams.Value(i));
    aGen.SetParam(aParams);
    aGen.Perform(THE_PCONF);

    Handle(GeomFill_Line) aLine = new GeomFill_Line(n);
    // Degree 2 to 6 in V, tolerances of 1e-6 and no iterations; the last flag says the section
    // parameters are known, so those given to SetParam are used.
    GeomFill_AppSurf      anApp(2, 6, 1.e-6, 1.e-6, 0, Standard_True);
    anApp.Perform(aLine, aGen, Standard_True);
    aResult = new Geom_BSplineSurface(anApp.SurfPoles(), anApp.SurfWeights(), anApp.SurfUKnots(),
                                      anApp.SurfVKnots(), anApp.SurfUMults(), anApp.SurfVMults(), anApp.UDegree(),
                                      anApp.VDegree(), Standard_False, Standard_False);
  }
  else
  {
    // Works on a copy, since segmenting changes the surface in place and the reference belongs to
    // the caller.
    aResult = Handle(Geom_BSplineSurface)::DownCast(myRefSurf->Copy());
    // Moves a bound lying within 1e-9 of a knot onto that knot, so that the cut does not leave a
    // tiny span beside it: with a knot at 0.5, a bound of 0.5000000004 becomes 0.5. The index
    // checks are needed because LocateU can answer indices outside the knot table for a value
    // beyond the ends. The members themselves are updated, not local copies.
    auto snap = [&aResult](Standard_Real& U) {
      Standard_Integer I1 = 0, I2 = 0;
      aResult->LocateU(U, THE_PCONF, I1, I2, Standard_False);
      const Standard_Integer aNb = aResult->NbUKnots();
      if (I1 >= 1 && I1 <= aNb && std::abs(U - aResult->UKnot(I1)) <= THE_PCONF)
        U = aResult->UKnot(I1);
      if (I2 >= 1 && I2 <= aNb && std::abs(U - aResult->UKnot(I2)) <= THE_PCONF)
        U = aResult->UKnot(I2);
    };
    snap(myUFirst);
    snap(myULast);
    const Standard_Real V1 = aResult->VKnot(aResult->FirstVKnotIndex());
    const Standard_Real V2 = aResult->VKnot(aResult->LastVKnotIndex());
    // V1 and V2 are the full V range, so the cut acts in U alone.
    aResult->CheckAndSegment(myUFirst, myULast, V1, V2);
  }

  // D2 refuses a V degree below 2. Raising the degree leaves the geometry unchanged and gives a
  // law that is linear in V a usable second derivative.
  if (aResult->VDegree() < 2)
    aResult->IncreaseDegree(aResult->UDegree(), 2);
  setSurface(aResult);
}

void GeomFill_NSections::setSurface(const Handle(Geom_BSplineSurface)& S)
{
  Handle(Geom_BSplineSurface) aWork = S;
  // The net is evaluated as non-periodic, so a periodic surface is opened on a copy, which makes
  // its closing poles explicit. mySurface still keeps the periodic original for the queries.
  if (S->IsVPeriodic())
  {
    aWork = Handle(Geom_BSplineSurface)::DownCast(S->Copy());
    aWork->SetVNotPeriodic();
  }
  const Standard_Integer NU  = aWork->NbUPoles();
  const Standard_Integer NV  = aWork->NbVPoles();
  const Standard_Boolean isR = aWork->IsVRational();
  myGroup                    = isR ? 4 : 3;
  myNet.assign(static_cast<size_t>(NU * NV * myGroup), 0.);
  for (Standard_Integer j = 1; j <= NV; j++)
  {
    // All U poles of one V row lie side by side, because the evaluation treats a whole row as one
    // point of dimension NU * myGroup. With NU = 5 and groups of 4, pole (3, 2) starts at 20 + 8 =
    // 28.
    Standard_Real* aRow = &myNet[static_cast<size_t>((j - 1) * NU * myGroup)];
    for (Standard_Integer i = 1; i <= NU; i++)
    {
      const gp_Pnt&       P = aWork->Pole(i, j);
      const Standard_Real w = isR ? aWork->Weight(i, j) : 1.;
      Standard_Real*      g = aRow + (i - 1) * myGroup;
      // Coordinates are stored multiplied by the weight, so the rational law can be evaluated as a
      // polynomial one and divided afterwards: pole (2, 0, 4) of weight 0.5 is held as 1, 0, 2,
      // 0.5.
      g[0]                  = P.X() * w;
      g[1]                  = P.Y() * w;
      g[2]                  = P.Z() * w;
      if (isR)
        g[3] = w;
    }
  }
  // With groups of three no weight passes through the evaluation; netValue then takes the weights
  // of the first V row from here, whatever V is.
  myRowWeights.resize(static_cast<size_t>(NU));
  for (Standard_Integer i = 1; i <= NU; i++)
    myRowWeights[static_cast<size_t>(i - 1)] = aWork->Weight(i, 1);
  const TColStd_Array1OfReal& aFlat = aWork->VKnotSequence();
  myFlatV.assign(&aFlat(aFlat.Lower()), &aFlat(aFlat.Lower()) + aFlat.Length());
  myVDegree = aWork->VDegree();
  // Room for three rows: the value and the first and second derivatives. evalNet must therefore
  // not be asked for an order above 2.
  myWork.assign(static_cast<size_t>(3 * NU * myGroup), 0.);
  mySurface = S;
}

void GeomFill_NSections::evalNet(const Standard_Real V, const Standard_Integer Order)
{
  // Wraps the stored knots without copying them. The two extrapolation entries serve the lower and
  // the upper end; Eval receives the first by reference and finds the second next to it.
  const TColStd_Array1OfReal aFlat(myFlatV[0], 1, static_cast<Standard_Integer>(myFlatV.size()));
  Standard_Integer           anExtrap[2] = {myVDegree, myVDegree};
  BSplCLib::Eval(V, Standard_False, Order, anExtrap[0], myVDegree, aFlat,
                 static_cast<Standard_Integer>(myRowWeights.size()) * myGroup, myNet[0], myWork[0]);
}

// Reads the value row left by evalNet, which must have run first. A group 1, 0, 2, 0.5 gives back
// the pole (2, 0, 4) with weight 0.5; a group of three is already the pole. The output arrays may
// start at any index.
void GeomFill_NSections::netValue(TColgp_Array1OfPnt& Poles, TColStd_Array1OfReal& Weigths) const
{
  for (Standard_Integer k = 0; k < Poles.Length(); k++)
  {
    const Standard_Real* g = &myWork[static_cast<size_t>(k * myGroup)];
    const Standard_Real  w = myGroup == 4 ? g[3] : myRowWeights[static_cast<size_t>(k)];
    const Standard_Real  d = myGroup == 4 ? w : 1.;
    Poles(Poles.Lower() + k).SetCoord(g[0] / d, g[1] / d, g[2] / d);
    Weigths(Weigths.Lower() + k) = w;
  }
}

Standard_Boolean GeomFill_NSections::D0(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                        TColStd_Array1OfReal& Weigths)
{
  if (mySurface.IsNull())
    return Standard_False;
  evalNet(V, 0);
  netValue(Poles, Weigths);
  return Standard_True;
}

Standard_Boolean GeomFill_NSections::D1(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                        TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                        TColStd_Array1OfReal& DWeigths)
{
  if (mySurface.IsNull())
    return Standard_False;
  evalNet(V, 1);
  netValue(Poles, Weigths);
  const size_t aDim = myRowWeights.size() * static_cast<size_t>(myGroup);
  if (myGroup == 3)
    DWeigths.Init(0.);
  for (Standard_Integer k = 0; k < Poles.Length(); k++)
  {
    // The first derivative row follows the value row, aDim reals further on.
    const Standard_Real* g = &myWork[aDim + static_cast<size_t>(k * myGroup)];
    gp_Vec               aD(g[0], g[1], g[2]);
    if (myGroup == 4)
    {
      const Standard_Real W = Weigths(Weigths.Lower() + k);
      // The quotient below divides by W, so a weight under the floor ends the evaluation with
      // False; poles before this one have already been written to the output.
      if (W < THE_MIN_W)
        return Standard_False;
      const Standard_Real DW = g[3];
      DWeigths(DWeigths.Lower() + k) = DW;
      // Quotient rule for P = A / W: P' = (A' - W' P) / W. With A = 1, W = 0.5, A' = 3 and W' = 1,
      // P is 2 and P' is (3 - 2) / 0.5 = 2.
      aD = (aD - DW * gp_Vec(Poles(Poles.Lower() + k).XYZ())) / W;
    }
    DPoles(DPoles.Lower() + k) = aD;
  }
  return Standard_True;
}

Standard_Boolean GeomFill_NSections::D2(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                        TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                        TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                        TColStd_Array1OfReal& D2Weigths)
{
  if (mySurface.IsNull() || myVDegree < 2)
    return Standard_False;
  // D1 comes first because the second derivative is built from its poles, weights and first
  // derivatives. It also applies the weight floor, so the division by W further down needs no test
  // of its own.
  if (!D1(V, Poles, DPoles, Weigths, DWeigths))
    return Standard_False;
  evalNet(V, 2);
  const size_t aDim = myRowWeights.size() * static_cast<size_t>(myGroup);
  if (myGroup == 3)
    D2Weigths.Init(0.);
  for (Standard_Integer k = 0; k < Poles.Length(); k++)
  {
    const Standard_Real* g = &myWork[2 * aDim + static_cast<size_t>(k * myGroup)];
    gp_Vec               aD2(g[0], g[1], g[2]);
    if (myGroup == 4)
    {
      const Standard_Real W   = Weigths(Weigths.Lower() + k);
      const Standard_Real DW  = DWeigths(DWeigths.Lower() + k);
      const Standard_Real D2W = g[3];
      D2Weigths(D2Weigths.Lower() + k) = D2W;
      // Second derivative of the same quotient: P'' = (A'' - W'' P - 2 W' P') / W. It needs the
      // true P and P', not the weighted rows of the buffer.
      aD2 = (aD2 - D2W * gp_Vec(Poles(Poles.Lower() + k).XYZ()) - 2. * DW * DPoles(DPoles.Lower() + k)) / W;
    }
    D2Poles(D2Poles.Lower() + k) = aD2;
  }
  return Standard_True;
}

// Gives the sizes a caller needs to dimension the arrays for the poles, Knots and Mults; they hold
// for every V, since all sections share the U basis of the surface.
void GeomFill_NSections::SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                      Standard_Integer& Degree) const
{
  NbPoles = mySurface->NbUPoles();
  NbKnots = mySurface->NbUKnots();
  Degree  = mySurface->UDegree();
}

void GeomFill_NSections::Knots(TColStd_Array1OfReal& TKnots) const
{
  mySurface->UKnots(TKnots);
}

void GeomFill_NSections::Mults(TColStd_Array1OfInteger& TMults) const
{
  mySurface->UMultiplicities(TMults);
}

Standard_Boolean GeomFill_NSections::IsRational() const
{
  return mySurface->IsURational();
}

Standard_Boolean GeomFill_NSections::IsUPeriodic() const
{
  return mySurface->IsUPeriodic();
}

Standard_Boolean GeomFill_NSections::IsVPeriodic() const
{
  return mySurface->IsVPeriodic();
}

// The law's parameter is V, so its continuity breaks are those of the surface in V. The array
// passed to Intervals needs one more entry than this count.
Standard_Integer GeomFill_NSections::NbIntervals(const GeomAbs_Shape S) const
{
  GeomAdaptor_Surface anAdaptor(mySurface);
  return anAdaptor.NbVIntervals(S);
}

void GeomFill_NSections::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  GeomAdaptor_Surface anAdaptor(mySurface);
  anAdaptor.VIntervals(T, S);
}

void GeomFill_NSections::GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                      const Standard_Real, TColStd_Array1OfReal& Tol3d) const
{
  Tol3d.Init(SurfTol);
  // The first and last poles lie on the edges of the swept surface and take the boundary tolerance
  // when it is the tighter one. With BoundTol 1e-4, SurfTol 1e-3 and four poles the result is
  // 1e-4, 1e-3, 1e-3, 1e-4.
  if (SurfTol > BoundTol)
  {
    Tol3d(Tol3d.Lower()) = BoundTol;
    Tol3d(Tol3d.Upper()) = BoundTol;
  }
}

// Averages a 21 by 21 grid of points, hence the division by 441. The grid is even in parameter,
// not in area, so regions where the parametrization moves slowly weigh more.
gp_Pnt GeomFill_NSections::BarycentreOfSurf() const
{
  Standard_Real U1, U2, V1, V2;
  mySurface->Bounds(U1, U2, V1, V2);
  gp_XYZ aSum(0., 0., 0.);
  for (Standard_Integer j = 0; j <= 20; j++)
  {
    const Standard_Real V = V1 + j * (V2 - V1) / 20.;
    for (Standard_Integer i = 0; i <= 20; i++)
      aSum += mySurface->Value(U1 + i * (U2 - U1) / 20., V).XYZ();
  }
  return gp_Pnt(aSum / 441.);
}

// The length of the longest section curve, measured on the curves as given and not on the surface;
// 0 when there are no sections.
Standard_Real GeomFill_NSections::MaximalSection() const
{
  Standard_Real aMax = 0.;
  for (Standard_Integer i = 1; i <= mySections.Length(); i++)
  {
    GeomAdaptor_Curve anAdaptor(mySections.Value(i));
    aMax = std::max(aMax, GCPnts_AbscissaPoint::Length(anAdaptor));
  }
  return aMax;
}

void GeomFill_NSections::GetMinimalWeight(TColStd_Array1OfReal& Weigths) const
{
  if (!mySurface->IsURational())
  {
    Weigths.Init(1.);
    return;
  }
  // Takes the least weight of each U pole over all V poles. B-spline basis functions are
  // non-negative and sum to one, so the weight at a V inside the range cannot drop below it: 1,
  // 0.5, 0.8 give 0.5.
  for (Standard_Integer i = 1; i <= mySurface->NbUPoles(); i++)
  {
    Standard_Real aMin = mySurface->Weight(i, 1);
    for (Standard_Integer j = 2; j <= mySurface->NbVPoles(); j++)
      aMin = std::min(aMin, mySurface->Weight(i, j));
    Weigths(Weigths.Lower() + i - 1) = aMin;
  }
}

// Recognises two sections that are the same circle, arc or segment within the tolerances; other
// curve types, and any other number of sections, answer False. Error is set to 0 in every case.
Standard_Boolean GeomFill_NSections::IsConstant(Standard_Real& Error) const
{
  Error = 0.;
  if (mySections.Length() != 2)
    return Standard_False;
  const GeomAdaptor_Curve C1(mySections.Value(1)), C2(mySections.Value(2));
  if (C1.GetType() != C2.GetType())
    return Standard_False;

  const gp_Pnt P1f = C1.Value(C1.FirstParameter()), P1l = C1.Value(C1.LastParameter());
  const gp_Pnt P2f = C2.Value(C2.FirstParameter()), P2l = C2.Value(C2.LastParameter());
  if (C1.GetType() == GeomAbs_Circle)
  {
    const gp_Circ c1 = C1.Circle(), c2 = C2.Circle();
    // The centres may differ along the common axis: two circles of radius 5 about Z, centred at
    // heights 0 and 10, are constant, but a sideways shift of one centre is not.
    if (!isParallel(c1.Axis().Direction(), c2.Axis().Direction()) || std::abs(c1.Radius() - c2.Radius()) >= THE_TOL_3D
        || !alongAxis(c1.Location(), c2.Location(), c1.Axis().Direction()))
      return Standard_False;
    // Arcs must also correspond end for end along the axis.
    if (!mySections.Value(1)->IsClosed() || !mySections.Value(2)->IsClosed())
    {
      const gp_Dir& D = c1.Axis().Direction();
      return alongAxis(P1f, P2f, D) && alongAxis(P1l, P2l, D);
    }
    return Standard_True;
  }
  if (C1.GetType() == GeomAbs_Line)
  {
    if (!isParallel(C1.Line().Direction(), C2.Line().Direction())
        || std::abs(P1f.Distance(P1l) - P2f.Distance(P2l)) >= THE_TOL_3D)
      return Standard_False;
    // The end points must coincide in place, paired in the same or in the reverse order, so a
    // segment run backwards still matches.
    return (P1f.Distance(P2f) < THE_TOL_3D && P1l.Distance(P2l) < THE_TOL_3D)
           || (P1f.Distance(P2l) < THE_TOL_3D && P1l.Distance(P2f) < THE_TOL_3D);
  }
  return Standard_False;
}

// Returns a copy of the first section, leaving the stored curve out of the caller's reach.
// IsConstant is not consulted here.
Handle(Geom_Curve) GeomFill_NSections::ConstantSection() const
{
  return Handle(Geom_Curve)::DownCast(mySections.Value(1)->Copy());
}

Standard_Boolean GeomFill_NSections::IsConicalLaw(Standard_Real& Error) const
{
  Error = 0.;
  if (mySections.Length() != 2)
    return Standard_False;
  const GeomAdaptor_Curve C1(mySections.Value(1)), C2(mySections.Value(2));
  if (C1.GetType() != GeomAbs_Circle || C2.GetType() != GeomAbs_Circle)
    return Standard_False;
  gp_Circ c1 = C1.Circle(), c2 = C2.Circle();
  // When placements were given, each circle is taken back through the inverse of its own before
  // the axes are compared.
  if (!myTrsfs.IsEmpty())
  {
    c1.Transform(myTrsfs.Value(1).Inverted());
    c2.Transform(myTrsfs.Value(2).Inverted());
  }
  if (!isParallel(c1.Axis().Direction(), c2.Axis().Direction()))
    return Standard_False;
  // The second centre must lie on the axis of the first circle; the radii are free, which is what
  // allows a cone. Both curves must then cover the same parameter range, so that arcs correspond
  // angle for angle.
  if (gp_Lin(c1.Axis()).Distance(c2.Location()) > THE_TOL_3D)
    return Standard_False;
  return std::abs(C1.FirstParameter() - C2.FirstParameter()) <= THE_PCONF
         && std::abs(C1.LastParameter() - C2.LastParameter()) <= THE_PCONF;
}

Handle(Geom_Curve) GeomFill_NSections::CirclSection(const Standard_Real V) const
{
  Standard_Real anError = 0.;
  if (!IsConicalLaw(anError))
    throw StdFail_NotDone("The Law is not Conical!");
  const Handle(Geom_Curve)& aFirst = mySections.Value(1);
  const GeomAdaptor_Curve   C1(aFirst), CN(mySections.Value(mySections.Length()));
  const gp_Circ             c1 = C1.Circle(), cN = CN.Circle();
  const Standard_Real       P1 = myParams.Value(1), PN = myParams.Value(myParams.Length());
  // The radius varies linearly between the first and last parameters: radii 2 and 6 at 0 and 1
  // give 3 at V = 0.25. V is not clamped, so radii 4 and 1 give -0.5 at V = 1.5, which is refused
  // below; a radius of exactly 0 is accepted.
  const Standard_Real       R  = c1.Radius() + (cN.Radius() - c1.Radius()) * (V - P1) / (PN - P1);
  if (R < 0.)
    throw Standard_ConstructionError();
  // Centre and axes come from the first section for every V; only the radius changes.
  Handle(Geom_Curve) aCircle = new Geom_Circle(c1.Position(), R);
  // A trimmed arc answers periodic with its basis circle: only a whole
  // period gives the full circle.
  const Standard_Boolean isFull =
      aFirst->IsPeriodic() && aFirst->LastParameter() - aFirst->FirstParameter() >= aFirst->Period() - THE_PCONF;
  if (!isFull)
    aCircle = new Geom_TrimmedCurve(aCircle, aFirst->FirstParameter(), aFirst->LastParameter(), Standard_True,
                                    Standard_True);
  return aCircle;
}
