/*
 * Builds a surface by moving one or several sections along a path, or by joining two curves with
 * circular arcs centred on the path. An Init call records the job. The swept kinds get a location
 * law (myLoc), which carries a moving frame along the path, and a section law (mySec), expressed
 * in that frame; type 4 keeps just three curve adaptors. Perform must follow an Init. It hands the
 * two laws to GeomFill_Sweep, and for type 4 it tries an exact cylinder or torus in KPartT4 and
 * otherwise approximates. The outcome is left in mySurface, myError and myExchUV.
 */
#include <GeomFill_Pipe.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Approx_SweepApproximation.hxx>
#include <ElCLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomFill_AppSweep.hxx>
#include <GeomFill_CircularBlendFunc.hxx>
#include <GeomFill_ConstantBiNormal.hxx>
#include <GeomFill_CorrectedFrenet.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_Darboux.hxx>
#include <GeomFill_Fixed.hxx>
#include <GeomFill_Frenet.hxx>
#include <GeomFill_GuideTrihedronAC.hxx>
#include <GeomFill_GuideTrihedronPlan.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_LocationGuide.hxx>
#include <GeomFill_NSections.hxx>
#include <GeomFill_SectionPlacement.hxx>
#include <GeomFill_Sweep.hxx>
#include <GeomFill_SweepSectionGenerator.hxx>
#include <GeomFill_UniformSection.hxx>
#include <GeomLProp_CLProps.hxx>
#include <GeomLib.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Torus.hxx>

#include <cmath>

namespace
{
// Whether a circular section of the pipe's radius about the path point can
// join the two curves: at 21 evenly spaced path parameters both curves lie
// at the radius from the path point, within 1% of the radius.  The curves
// are read at the path's parameter itself (theSameParameter) or at the
// point of their own range in the same proportion.
Standard_Boolean sectionJoins(const Adaptor3d_Curve& thePath, const Adaptor3d_Curve& theC1,
                              const Adaptor3d_Curve& theC2, const Standard_Real theRadius,
                              const Standard_Boolean theSameParameter)
{
  // The sign of the radius is dropped. A radius of 10 gives a tolerance of 0.1 plus the confusion
  // distance, so the test stays meaningful when the radius is close to zero.
  const Standard_Real    aR   = std::abs(theRadius);
  const Standard_Real    aTol = 0.01 * aR + Precision::Confusion();
  const Standard_Integer aNb  = 20;
  const Standard_Real    f = thePath.FirstParameter(), l = thePath.LastParameter();
  // t is the fraction of the path and u the path parameter at that fraction. With the path on [0,
  // 10] and a curve on [2, 4], t = 0.5 gives u = 5; the curve is then read at 5 with
  // theSameParameter, and at 3 without it.
  auto onCurve = [&](const Adaptor3d_Curve& theC, const Standard_Real t, const Standard_Real u) {
    return theSameParameter ? theC.Value(u)
                            : theC.Value((1.0 - t) * theC.FirstParameter() + t * theC.LastParameter());
  };
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Real t = static_cast<Standard_Real>(i) / aNb, u = (1.0 - t) * f + t * l;
    const gp_Pnt        aP = thePath.Value(u);
    const Standard_Real d1 = aP.Distance(onCurve(theC1, t, u)), d2 = aP.Distance(onCurve(theC2, t, u));
    // Written as a negated "within tolerance" so that a NaN distance, for which every comparison
    // is false, is refused as well.
    if (!(std::abs(d1 - aR) <= aTol) || !(std::abs(d2 - aR) <= aTol))
      return Standard_False;
  }
  return Standard_True;
}

// A copy of the caller's curve, so that later changes of it do not reach
// the pipe.
Handle(Adaptor3d_HCurve) CopiedPath(const Handle(Geom_Curve)& Path)
{
  // Copy() returns a Geom_Geometry handle, hence the downcast.
  return new GeomAdaptor_HCurve(Handle(Geom_Curve)::DownCast(Path->Copy()));
}

// The section expressed in the frame of the law at its placement, placed by
// the law on its own path, on Path when given, or at ParamOnPath when given.
struct PlacedSection
{
  Handle(Geom_Curve) Curve;
  Standard_Real      ParamOnPath;
  Standard_Real      ParamOnSection;
};

// ParamOnPath is a pointer because 0 is a valid parameter, so only null can mean "not given". It
// takes precedence over Path when both are supplied.
PlacedSection Place(const Handle(GeomFill_LocationLaw)& L, const Handle(Geom_Curve)& S,
                    const Handle(Adaptor3d_HCurve)& Path = Handle(Adaptor3d_HCurve)(),
                    const Standard_Real* ParamOnPath = nullptr)
{
  // One of the Perform calls has to run before the section and its parameters are read below.
  GeomFill_SectionPlacement aPlace(L, S);
  if (ParamOnPath != nullptr)
    aPlace.Perform(*ParamOnPath, Precision::Confusion());
  else if (!Path.IsNull())
    aPlace.Perform(Path, Precision::Confusion());
  else
    aPlace.Perform(Precision::Confusion());
  // The order follows the fields of PlacedSection. The last two are both reals, so exchanging them
  // would still compile and would give a section parameter where a path parameter is expected.
  return {aPlace.Section(Standard_False), aPlace.ParameterOnPath(), aPlace.ParameterOnSection()};
}

// The principal normal of C at U when its curvature is not null, else a
// direction normal to the tangent; Default when the tangent is not defined.
gp_Dir NormalOrAny(const Handle(Geom_Curve)& C, const Standard_Real U, const gp_Dir& Default, gp_Dir* Tangent)
{
  // Second derivatives are requested because both the curvature and the principal normal depend on
  // them.
  GeomLProp_CLProps aProps(C, U, 2, 1.e-9);
  // Tangent is not written on this exit, so a caller that passes it must set a usable value first,
  // as the fixed trihedron does with (0, 0, 1).
  if (!aProps.IsTangentDefined())
    return Default;
  gp_Dir T;
  aProps.Tangent(T);
  if (Tangent != nullptr)
    *Tangent = T;
  gp_Dir N;
  // A straight stretch has no principal normal to ask for. The axis system built on T supplies an
  // X direction perpendicular to it, which is arbitrary about T but enough to fix a frame.
  if (aProps.Curvature() > 1.e-9)
    aProps.Normal(N);
  else
    N = gp_Ax2(gp_Pnt(0., 0., 0.), T).XDirection();
  return N;
}

// The signed angles, about Axis from Centre, of the three steps between
// four points about the middle of C's range.
void MiddleTurns(const Handle(Geom_Curve)& C, const Standard_Real h, const gp_Pnt& Centre, const gp_Dir& Axis,
                 Standard_Real Turns[3])
{
  // The four points lie symmetrically about the middle, at -1.5 h, -0.5 h, +0.5 h and +1.5 h. On
  // [0, 20] with h = 1, t0 is 9.5 - 1 = 8.5 and the points are taken at 8.5, 9.5, 10.5 and 11.5.
  const Standard_Real t0 = (C->FirstParameter() + C->LastParameter() - h) / 2. - h;
  gp_Pnt              P[4];
  for (Standard_Integer k = 0; k < 4; ++k)
    P[k] = C->Value(t0 + k * h);
  // The angle is positive when the step turns directly about Axis and negative otherwise; SameTurn
  // relies on these signs.
  for (Standard_Integer k = 0; k < 3; ++k)
    Turns[k] = gp_Vec(Centre, P[k]).AngleWithRef(gp_Vec(Centre, P[k + 1]), gp_Vec(Axis));
}

// The mean axis of 21 points of C taken every h from its first parameter.
gp_Ax2 MeanAxis(const Handle(Geom_Curve)& C, const Standard_Real h, Standard_Boolean& IsSingular)
{
  const Standard_Real f = C->FirstParameter(), l = C->LastParameter();
  TColgp_Array1OfPnt  aPoints(1, 21);
  Standard_Real       t = f;
  for (Standard_Integer i = 1; i <= 21; ++i)
  {
    aPoints(i) = C->Value(t);
    t += h;
    // The product is positive once t has left [f, l]. Adding h twenty times can overshoot the end
    // by rounding, and this brings the last point back onto it.
    if ((t - f) * (t - l) > 0.)
      t = l;
  }
  gp_Ax2 anAxis;
  // IsSingular tells the caller that the points do not determine a usable axis, for instance when
  // they lie on one line.
  GeomLib::AxeOfInertia(aPoints, anAxis, IsSingular, 1.e-7);
  return anAxis;
}

// Whether a section turns the same way as the reference, from the valid
// ones of the three pairs of turns: a majority when all three count.
Standard_Boolean SameTurn(const Standard_Real Ref[3], const Standard_Real Turn[3])
{
  Standard_Boolean isValid[3], agrees[3];
  Standard_Integer nbValid = 0;
  for (Standard_Integer k = 0; k < 3; ++k)
  {
    // A step that hardly turns has a sign made of rounding noise, so a pair counts only when both
    // of its angles are clear of zero.
    isValid[k] = std::abs(Ref[k]) > Precision::Confusion() && std::abs(Turn[k]) > Precision::Confusion();
    agrees[k]  = Ref[k] * Turn[k] > 0.;
    nbValid += isValid[k] ? 1 : 0;
  }
  // True when at least two of the three agree: if the first agrees one more is enough, otherwise
  // both others are needed.
  if (nbValid == 3)
    return agrees[0] ? (agrees[1] || agrees[2]) : (agrees[1] && agrees[2]);
  // With nothing to compare, the section is taken to agree, so that it is not reversed without
  // evidence.
  if (nbValid == 0)
    return Standard_True;
  // With one or two valid pairs a single agreement is enough. For Ref = (0.3, 0.3, 0) and Turn =
  // (0.3, -0.3, 0.3) the third pair is ignored, the first agrees, and the answer is true.
  for (Standard_Integer k = 0; k < 3; ++k)
    if (isValid[k] && agrees[k])
      return Standard_True;
  return Standard_False;
}

// Two directions are equal when they make no angle (opposite ones are not).
Standard_Boolean IsSameDirection(const gp_Dir& D1, const gp_Dir& D2)
{
  return D1.Angle(D2) <= Precision::Angular();
}

// The two flags passed last declare the surface non-periodic in U and V, so in each direction the
// multiplicities must add up to poles + degree + 1. A cubic direction with 4 poles and two knots
// of multiplicity 4 satisfies this: 8 = 4 + 3 + 1.
Handle(Geom_BSplineSurface) MakeBSplineSurface(const TColgp_Array2OfPnt& Poles, const TColStd_Array2OfReal& Weights,
                                               const TColStd_Array1OfReal& UKnots, const TColStd_Array1OfReal& VKnots,
                                               const TColStd_Array1OfInteger& UMults,
                                               const TColStd_Array1OfInteger& VMults, const Standard_Integer UDegree,
                                               const Standard_Integer VDegree)
{
  return new Geom_BSplineSurface(Poles, Weights, UKnots, VKnots, UMults, VMults, UDegree, VDegree, Standard_False,
                                 Standard_False);
}
} // namespace

//=================================================================================================
// Construction and descriptions
//=================================================================================================

GeomFill_Pipe::GeomFill_Pipe()
    : myExchUV(Standard_False)
{
  Init();
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Standard_Real Radius)
    : myExchUV(Standard_False)
{
  // The general reset comes first because the specific Init does not set every field; myKPart, for
  // one, is given its value only there.
  Init();
  Init(Path, Radius);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                             const GeomFill_Trihedron Option)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, FirstSect, Option);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom2d_Curve)& Path, const Handle(Geom_Surface)& Support,
                             const Handle(Geom_Curve)& FirstSect)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, Support, FirstSect);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect, const gp_Dir& Dir)
    : myExchUV(Standard_False)
{
  // No separate reset is needed here, since this overload of Init performs it itself.
  Init(Path, FirstSect, Dir);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                             const Handle(Geom_Curve)& LastSect)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, FirstSect, LastSect);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const TColGeom_SequenceOfCurve& NSections)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, NSections);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& Curve1,
                             const Handle(Geom_Curve)& Curve2, const Standard_Real Radius)
    : myExchUV(Standard_False)
{
  Init();
  // The curves are only wrapped in adaptors, so this constructor shares the overload that takes
  // adaptors.
  Init(new GeomAdaptor_HCurve(Path), new GeomAdaptor_HCurve(Curve1), new GeomAdaptor_HCurve(Curve2), Radius);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Adaptor3d_HCurve)& Path, const Handle(Adaptor3d_HCurve)& Curve1,
                             const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, Curve1, Curve2, Radius);
}

GeomFill_Pipe::GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Adaptor3d_HCurve)& Guide,
                             const Handle(Geom_Curve)& FirstSect, const Standard_Boolean ByACR,
                             const Standard_Boolean rotat)
    : myExchUV(Standard_False)
{
  Init();
  Init(Path, Guide, FirstSect, ByACR, rotat);
}

void GeomFill_Pipe::Init()
{
  // The Init methods below use 0 for one section swept in a moving frame, 1 for a circle of given
  // radius, 3 for several sections and 4 for arcs between two curves. The Perform methods test
  // only for 4; the other kinds are recognised by their two laws being set.
  myType       = 0;
  myError      = 0.;
  myRadius     = 0.;
  myKPart      = Standard_True;
  myPolynomial = Standard_False;
  myAdpPath.Nullify();
  myAdpFirstSect.Nullify();
  myAdpLastSect.Nullify();
  // Null laws matter: Perform takes the sweeping route as soon as both are set, so a type 4 job
  // relies on their being null.
  myLoc.Nullify();
  mySec.Nullify();
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const Standard_Real Radius)
{
  myType    = 1;
  myError   = 0.;
  myRadius  = Radius;
  myAdpPath = new GeomAdaptor_HCurve(Path);

  // A circle of the local XY plane that starts at (0, Radius, 0).
  Handle(Geom_Circle) aCircle = new Geom_Circle(gp::XOY(), Radius);
  aCircle->Rotate(gp::OZ(), M_PI / 2.);
  // The section law runs over the parameter range of the path, because both laws are evaluated at
  // the same path parameter during the sweep.
  mySec = new GeomFill_UniformSection(aCircle, Path->FirstParameter(), Path->LastParameter());

  myLoc = new GeomFill_CurveAndTrihedron(new GeomFill_CorrectedFrenet());
  myLoc->SetCurve(myAdpPath);
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                         const GeomFill_Trihedron Option)
{
  myType                 = 0;
  myAdpPath              = CopiedPath(Path);
  const Standard_Real t0 = Path->FirstParameter();

  Handle(GeomFill_TrihedronLaw) aLaw;
  switch (Option)
  {
    case GeomFill_TrihedronCorrectedFrenet:
      aLaw = new GeomFill_CorrectedFrenet();
      break;
    case GeomFill_TrihedronFixed: {
      // T and the default normal (0, 1, 0) form a valid pair of perpendicular directions, used as
      // they stand when the path has no tangent at its start.
      gp_Dir T(0., 0., 1.);
      gp_Dir N = NormalOrAny(Path, t0, gp_Dir(0., 1., 0.), &T);
      aLaw     = new GeomFill_Fixed(gp_Vec(T), gp_Vec(N));
      break;
    }
    case GeomFill_TrihedronFrenet:
    case GeomFill_TrihedronOption4:
      aLaw = new GeomFill_Frenet();
      break;
    case GeomFill_TrihedronConstantBinormal: {
      // The bi-normal is read on the section where the Frenet frame of the
      // path places it.
      Handle(GeomFill_LocationLaw) aFrenet = new GeomFill_CurveAndTrihedron(new GeomFill_Frenet());
      aFrenet->SetCurve(myAdpPath);
      myLoc                = aFrenet;
      // This first placement serves only to learn where the path meets the section. The section is
      // placed again at the end of the method, in the frame of the final law, since the two frames
      // generally differ.
      const Standard_Real u = Place(aFrenet, FirstSect).ParamOnSection;
      aLaw = new GeomFill_ConstantBiNormal(NormalOrAny(FirstSect, u, gp_Dir(0., 1., 0.), nullptr));
      break;
    }
    default:
      throw Standard_ConstructionError("GeomFill::Init : Unknown Option");
  }
  myLoc = new GeomFill_CurveAndTrihedron(aLaw);
  // The law has to know its path before Place is called, as the placement evaluates the frame
  // along it.
  myLoc->SetCurve(myAdpPath);
  mySec = new GeomFill_UniformSection(Place(myLoc, FirstSect).Curve, Path->FirstParameter(), Path->LastParameter());
}

void GeomFill_Pipe::Init(const Handle(Geom2d_Curve)& Path, const Handle(Geom_Surface)& Support,
                         const Handle(Geom_Curve)& FirstSect)
{
  myType    = 0;
  // The path is given in the parameters of Support and is seen here as a curve on that surface.
  // The Darboux frame needs this form, since it is built from the surface normal as well as the
  // tangent.
  myAdpPath = new Adaptor3d_HCurveOnSurface(
      Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(Path), new GeomAdaptor_HSurface(Support)));
  myLoc = new GeomFill_CurveAndTrihedron(new GeomFill_Darboux());
  myLoc->SetCurve(myAdpPath);
  mySec = new GeomFill_UniformSection(Place(myLoc, FirstSect, myAdpPath).Curve,
                                      myAdpPath->Curve().FirstParameter(), myAdpPath->Curve().LastParameter());
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect, const gp_Dir& Dir)
{
  Init();
  myAdpPath = CopiedPath(Path);
  myLoc     = new GeomFill_CurveAndTrihedron(new GeomFill_ConstantBiNormal(Dir));
  myLoc->SetCurve(myAdpPath);
  mySec = new GeomFill_UniformSection(Place(myLoc, FirstSect).Curve, Path->FirstParameter(), Path->LastParameter());
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                         const Handle(Geom_Curve)& LastSect)
{
  myType                = 3;
  myError               = 0.;
  myRadius              = 0.;
  const Standard_Real f = Path->FirstParameter(), l = Path->LastParameter();
  myAdpPath             = CopiedPath(Path);
  myLoc                 = new GeomFill_CurveAndTrihedron(new GeomFill_CorrectedFrenet());
  myLoc->SetCurve(myAdpPath);

  // Both sections are taken as drawn at the start of the path.
  TColGeom_SequenceOfCurve aSections;
  // Passing the address of f forces the placement at the start of the path, so no search decides
  // where each section belongs. The last section is then assigned to parameter l through aParams.
  aSections.Append(Place(myLoc, FirstSect, Handle(Adaptor3d_HCurve)(), &f).Curve);
  aSections.Append(Place(myLoc, LastSect, Handle(Adaptor3d_HCurve)(), &f).Curve);
  TColStd_SequenceOfReal aParams;
  aParams.Append(f);
  aParams.Append(l);

  TColGeom_SequenceOfCurve anOriented;
  if (OrientSections(aSections, anOriented))
    aSections = anOriented;
  // The U range of the law is that of the first section; V runs over the path range, with the
  // first section at f and the last at l.
  mySec = new GeomFill_NSections(aSections, aParams, aSections(1)->FirstParameter(), aSections(1)->LastParameter(), f,
                                 l);
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const TColGeom_SequenceOfCurve& NSections)
{
  myType    = 3;
  myError   = 0.;
  myRadius  = 0.;
  myAdpPath = CopiedPath(Path);
  myLoc     = new GeomFill_CurveAndTrihedron(new GeomFill_CorrectedFrenet());
  myLoc->SetCurve(myAdpPath);

  TColGeom_SequenceOfCurve aSections;
  TColStd_SequenceOfReal   aParams;
  for (Standard_Integer i = 1; i <= NSections.Length(); ++i)
  {
    // Each section finds its own position on the path. The parameter and the curve are appended
    // together so that equal indices keep describing the same section.
    const PlacedSection aPlaced = Place(myLoc, NSections(i));
    aParams.Append(aPlaced.ParamOnPath);
    aSections.Append(aPlaced.Curve);
  }

  // Oriented before sorting: the first given section is the reference.
  TColGeom_SequenceOfCurve anOriented;
  if (OrientSections(aSections, anOriented))
    aSections = anOriented;

  const Standard_Integer n = aSections.Length();
  // Sorts by path parameter, exchanging the curves in step with the parameters. With 0.7, 0.2, 0.5
  // the first pass gives 0.2, 0.7, 0.5 and then 0.2, 0.5, 0.7; a second pass finds nothing to
  // exchange and ends the loop.
  for (Standard_Boolean isExchanged = Standard_True; isExchanged;)
  {
    isExchanged = Standard_False;
    for (Standard_Integer i = 1; i <= n; ++i)
      for (Standard_Integer j = i; j <= n; ++j)
        if (aParams(i) > aParams(j))
        {
          aParams.Exchange(i, j);
          aSections.Exchange(i, j);
          isExchanged = Standard_True;
        }
  }
  // Once sorted, comparing neighbours is enough to find coinciding parameters. Two sections at one
  // parameter would ask the skinned surface to pass through two curves at the same V.
  for (Standard_Integer i = 1; i < n; ++i)
    if (std::abs(aParams(i + 1) - aParams(i)) < Precision::PConfusion())
      throw Standard_ConstructionError("GeomFill_Pipe::Init with NSections : invalid parameters");

  // After sorting, aSections(1) is the section lowest on the path, which need not be the first one
  // given; its range becomes the U range. V covers the entire path, even where it extends beyond
  // the outer sections.
  mySec = new GeomFill_NSections(aSections, aParams, aSections(1)->FirstParameter(), aSections(1)->LastParameter(),
                                 Path->FirstParameter(), Path->LastParameter());
}

void GeomFill_Pipe::Init(const Handle(Adaptor3d_HCurve)& Path, const Handle(Adaptor3d_HCurve)& Curve1,
                         const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius)
{
  // No law is built for this kind: the three adaptors are kept and the work is left to Perform,
  // which reads the two section fields as the curves to be joined.
  myType         = 4;
  myError        = 0.;
  myRadius       = Radius;
  myAdpPath      = Path;
  myAdpFirstSect = Curve1;
  myAdpLastSect  = Curve2;
}

void GeomFill_Pipe::Init(const Handle(Geom_Curve)& Path, const Handle(Adaptor3d_HCurve)& Guide,
                         const Handle(Geom_Curve)& FirstSect, const Standard_Boolean ByACR,
                         const Standard_Boolean rotat)
{
  myType    = 0;
  myAdpPath = CopiedPath(Path);

  Handle(GeomFill_TrihedronWithGuide) aLaw;
  if (ByACR)
    aLaw = new GeomFill_GuideTrihedronAC(Guide);
  else
    aLaw = new GeomFill_GuideTrihedronPlan(Guide);
  // The trihedron gets the path before the location law is built on it, and the location law gets
  // it in turn before the section is placed.
  aLaw->SetCurve(myAdpPath);
  Handle(GeomFill_LocationGuide) aLoc = new GeomFill_LocationGuide(aLaw);
  aLoc->SetCurve(myAdpPath);

  const Standard_Real f = myAdpPath->Curve().FirstParameter(), l = myAdpPath->Curve().LastParameter();
  mySec                 = new GeomFill_UniformSection(Place(aLoc, FirstSect).Curve, f, l);
  if (rotat)
  {
    // Must follow the creation of mySec, which this call takes as an argument. The last argument
    // receives an angle that is not used afterwards.
    Standard_Real aLastAngle = 0.;
    aLoc->Set(mySec, Standard_True, f, l, 0.0, aLastAngle);
  }
  myLoc = aLoc;
}

//=================================================================================================
// Orientation of the sections
//=================================================================================================

Standard_Boolean GeomFill_Pipe::OrientSections(const TColGeom_SequenceOfCurve& Input,
                                               TColGeom_SequenceOfCurve&       Output)
{
  // Once a singular section has been met this stays false: the sections from there on are still
  // sampled and appended, but no longer reversed.
  Standard_Boolean isOk = Standard_True;
  Output.Clear();
  if (Input.IsEmpty())
    return isOk;

  // Each section is sampled with a step of its own: a section on a short
  // range sampled with the first one's step would look degenerate.
  const Handle(Geom_Curve)& C1 = Input(1);
  Standard_Real             h  = std::abs(C1->FirstParameter() - C1->LastParameter()) / 20.;
  Standard_Boolean          isSingular;
  const gp_Ax2              aRef = MeanAxis(C1, h, isSingular);
  if (isSingular)
    isOk = Standard_False;
  Standard_Real aRefTurns[3];
  // The first section is the reference for the direction of turn and is itself never reversed.
  MiddleTurns(C1, h, aRef.Location(), aRef.Direction(), aRefTurns);
  Output.Append(C1);

  for (Standard_Integer i = 2; i <= Input.Length(); ++i)
  {
    const Handle(Geom_Curve)& C = Input(i);
    h                           = std::abs(C->FirstParameter() - C->LastParameter()) / 20.;
    const gp_Ax2 anAxis         = MeanAxis(C, h, isSingular);
    if (isSingular)
      isOk = Standard_False;
    Standard_Real aTurns[3];
    // The turns are taken from the section's own centre but about the axis of the reference. A
    // mean axis may point either way along its line, so signs taken about each section's own axis
    // could not be compared.
    MiddleTurns(C, h, anAxis.Location(), aRef.Direction(), aTurns);
    // Reverse changes the curve itself, and Input and Output hold the same handles, so the curve
    // in the caller's list is reversed too.
    if (isOk && !SameTurn(aRefTurns, aTurns))
      C->Reverse();
    Output.Append(C);
  }
  return isOk;
}

//=================================================================================================
// Building the surface
//=================================================================================================

void GeomFill_Pipe::Perform(const Standard_Boolean WithParameters, const Standard_Boolean Polynomial)
{
  // Jobs with both laws use fixed settings: tolerance 1e-4, C1, degree up to 11 and up to 30
  // segments. WithParameters has no effect on this route.
  if (!myLoc.IsNull() && !mySec.IsNull())
  {
    Perform(1.0e-4, Polynomial, GeomAbs_C1, 11, 30);
    return;
  }
  // Stored before ApproxSurf is called, because that method takes its choice from the field and
  // not from an argument.
  myPolynomial = Polynomial;
  if (myType != 4)
    throw Standard_ConstructionError("GeomFill_Pipe");
  // A polynomial request goes straight to the approximation; otherwise KPartT4 is tried first and,
  // when it succeeds, has already set mySurface.
  if (Polynomial || !KPartT4())
    ApproxSurf(WithParameters);
}

void GeomFill_Pipe::Perform(const Standard_Real Tol, const Standard_Boolean Polynomial, const GeomAbs_Shape Conti,
                            const Standard_Integer MaxDegree, const Standard_Integer NbMaxSegment)
{
  GeomAbs_Shape aContinuity;
  // Reduces the request to the three continuities used below: G1 becomes C1, and anything not
  // listed, such as G2, C3 or CN, becomes C2.
  switch (Conti)
  {
    case GeomAbs_C0:
      aContinuity = GeomAbs_C0;
      break;
    case GeomAbs_G1:
    case GeomAbs_C1:
      aContinuity = GeomAbs_C1;
      break;
    default:
      aContinuity = GeomAbs_C2;
  }

  if (myType == 4)
  {
    if (KPartT4())
      return;
    // The approximation below runs over the path's parameter range, so the curves are tested at
    // the path's own parameter. Curves that fail are refused before any fitting starts.
    if (!sectionJoins(myAdpPath->Curve(), myAdpFirstSect->Curve(), myAdpLastSect->Curve(), myRadius,
                      Standard_True))
      throw Standard_ConstructionError("GeomFill_Pipe::Perform : Cannot make a surface");
    Handle(Approx_SweepFunction) aFunc =
        new GeomFill_CircularBlendFunc(myAdpPath, myAdpFirstSect, myAdpLastSect, myRadius, Polynomial);
    Approx_SweepApproximation anApprox(aFunc);
    // Tol is used both inside the surface and on its boundaries; 0.01 is the angular tolerance.
    anApprox.Perform(myAdpPath->Curve().FirstParameter(), myAdpPath->Curve().LastParameter(), Tol, Tol, 0.0, 0.01,
                     aContinuity, MaxDegree, NbMaxSegment);
    if (!anApprox.IsDone())
      throw Standard_ConstructionError("GeomFill_Pipe::Perform : Cannot make a surface");
    mySurface = MakeBSplineSurface(anApprox.SurfacePoles(), anApprox.SurfaceWeights(), anApprox.SurfaceUKnots(),
                                   anApprox.SurfaceVKnots(), anApprox.SurfaceUMults(), anApprox.SurfaceVMults(),
                                   anApprox.UDegree(), anApprox.VDegree());
    myError  = anApprox.MaxErrorOnSurf();
    myExchUV = Standard_False;
    return;
  }

  // With a law missing and a type other than 4, the call below ends in its
  // Standard_ConstructionError. It cannot come back here, since it returns to this method only
  // when both laws are set.
  if (myLoc.IsNull() || mySec.IsNull())
  {
    Perform(Standard_True, Polynomial);
    return;
  }
  // myKPart allows the sweep to look for an exact surface before it approximates.
  GeomFill_Sweep aSweep(myLoc, myKPart);
  // Only the 3D tolerance follows the caller; the boundary, 2D and angular tolerances are
  // constants.
  aSweep.SetTolerance(Tol, 1.0, 1.0e-5, 1.0);
  aSweep.Build(mySec, GeomFill_SectionBySurface, aContinuity, MaxDegree, NbMaxSegment);
  if (!aSweep.IsDone())
    throw Standard_ConstructionError("GeomFill_Pipe::Perform : Cannot make a surface");
  mySurface = aSweep.Surface();
  myError   = aSweep.ErrorOnSurface();
  // The exact surfaces of a rotation have U along the path.
  myExchUV = aSweep.ExchangeUV();
}

void GeomFill_Pipe::ApproxSurf(const Standard_Boolean WithParameters)
{
  if (myType != 4)
    throw Standard_ConstructionError("GeomFill_Pipe");
  // Here the curves are compared at equal proportions of their own ranges, so their parameter
  // ranges may differ from the path's. The other Perform requires a common parameter.
  if (!sectionJoins(myAdpPath->Curve(), myAdpFirstSect->Curve(), myAdpLastSect->Curve(), myRadius, Standard_False))
    throw Standard_ConstructionError("GeomFill_Pipe::Perform : Cannot make a surface");
  GeomFill_SweepSectionGenerator aSections(myAdpPath, myAdpFirstSect, myAdpLastSect, myRadius);
  aSections.Perform(myPolynomial);

  Handle(GeomFill_Line) aLine = new GeomFill_Line(aSections.NbSections());
  // The fitted degree is kept between 4 and 8.
  GeomFill_AppSweep     anApprox(4, 8, Precision::Approximation(), Precision::PApproximation(), 0, WithParameters);
  anApprox.Perform(aLine, aSections, 30);
  // This failure raises StdFail_NotDone, whereas curves that do not fit the radius raise
  // Standard_ConstructionError above; a caller that handles failures must expect both.
  if (!anApprox.IsDone())
    throw StdFail_NotDone("Pipe : App not done");

  Standard_Integer UDegree, VDegree, NbUPoles, NbVPoles, NbUKnots, NbVKnots;
  anApprox.SurfShape(UDegree, VDegree, NbUPoles, NbVPoles, NbUKnots, NbVKnots);
  mySurface = MakeBSplineSurface(anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(),
                                 anApprox.SurfVKnots(), anApprox.SurfUMults(), anApprox.SurfVMults(),
                                 anApprox.UDegree(), anApprox.VDegree());
  Standard_Real aTol3d, aTol2d;
  anApprox.TolReached(aTol3d, aTol2d);
  // The reported error is the 3D tolerance reached by the fit; the 2D value is not kept.
  myError  = aTol3d;
  myExchUV = Standard_False;
}

// Sets mySurface and returns true when the three curves are parallel lines or coaxial circles that
// fit exactly. On a false return nothing has been changed, so the caller can go on to an
// approximation.
Standard_Boolean GeomFill_Pipe::KPartT4()
{
  const Adaptor3d_Curve& C0 = myAdpPath->Curve();
  const Adaptor3d_Curve& C1 = myAdpFirstSect->Curve();
  const Adaptor3d_Curve& C2 = myAdpLastSect->Curve();
  const Standard_Real    first0 = C0.FirstParameter(), last0 = C0.LastParameter();
  const Standard_Real    first1 = C1.FirstParameter(), last1 = C1.LastParameter();
  const Standard_Real    first2 = C2.FirstParameter(), last2 = C2.LastParameter();
  const gp_Pnt           P0 = C0.Value(first0), P1 = C1.Value(first1), P2 = C2.Value(first2);

  // Both curves must run at the pipe's radius from the path, or the exact
  // surface would not hold them.
  auto atRadius = [&]() {
    return std::abs(P0.Distance(P1) - myRadius) <= 1.e-7 && std::abs(P0.Distance(P2) - myRadius) <= 1.e-7;
  };

  if (C0.GetType() == GeomAbs_Line && C1.GetType() == GeomAbs_Line && C2.GetType() == GeomAbs_Line)
  {
    const gp_Dir D0 = C0.Line().Direction(), D1 = C1.Line().Direction(), D2 = C2.Line().Direction();
    if (!IsSameDirection(D0, D1) || !IsSameDirection(D1, D2))
      return Standard_False;
    // Lines are parametrised by length, so equal parameter ranges mean segments of equal length.
    const Standard_Real aLength = last0 - first0;
    if (std::abs((last1 - first1) - aLength) > Precision::Confusion()
        || std::abs((last2 - first2) - aLength) > Precision::Confusion())
      return Standard_False;
    const gp_Dir V1(gp_Vec(P0, P1)), V2(gp_Vec(P0, P2));
    // Both starting points must lie in the plane normal to the path at P0, otherwise the ends of
    // the cylinder patch would not coincide with the ends of the lines.
    if (std::abs(gp_Vec(V1).Dot(gp_Vec(D0))) > Precision::Confusion()
        || std::abs(gp_Vec(V2).Dot(gp_Vec(D0))) > Precision::Confusion() || !atRadius())
      return Standard_False;
    const gp_Dir N = V1.Crossed(V2);
    gp_Ax3       anAxis(C0.Line().Location(), D0, V1);
    // Makes U grow from V1 towards V2: when that turn runs against the path direction, Y is
    // reversed and the frame becomes left-handed.
    if (gp_Vec(N).Dot(gp_Vec(D0)) < 0.)
      anAxis.YReverse();
    // Turns the frame back a quarter so that V1 falls at U = pi/2 and the patch stays clear of the
    // seam at U = 0. With the path along Z, V1 = X and V2 = Y, the frame's X becomes -Y, V1 is at
    // pi/2 and V2 at pi.
    anAxis.Rotate(gp_Ax1(P0, N), -M_PI / 2.);
    Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(anAxis, myRadius);
    const Standard_Real             A         = V1.AngleWithRef(V2, N);
    // A lies between 0 and pi since N is the cross product of V1 and V2. The cylinder's origin is
    // that of the path line, so V equals the path parameter and the path's bounds can be used
    // directly.
    mySurface = new Geom_RectangularTrimmedSurface(aCylinder, M_PI / 2., M_PI / 2. + A, first0, last0, Standard_True,
                                                   Standard_True);
    myExchUV  = Standard_False;
    return Standard_True;
  }

  if (C0.GetType() == GeomAbs_Circle && C1.GetType() == GeomAbs_Circle && C2.GetType() == GeomAbs_Circle)
  {
    // Ranges on circles are angles, hence the angular precision; only their extents have to match,
    // not their starting values.
    if (std::abs((first0 - last0) - (first1 - last1)) > Precision::Angular()
        || std::abs((first0 - last0) - (first2 - last2)) > Precision::Angular())
      return Standard_False;
    const gp_Circ aPath = C0.Circle();
    const gp_Dir  D0 = aPath.Axis().Direction(), D1 = C1.Circle().Axis().Direction(),
                 D2 = C2.Circle().Axis().Direction();
    if (!IsSameDirection(D0, D1) || !IsSameDirection(D1, D2))
      return Standard_False;
    // With the axis directions already equal, centres lying on the path's axis make the three
    // circles coaxial.
    const gp_Lin anAxisLine(aPath.Axis());
    if (anAxisLine.Distance(C1.Circle().Location()) > Precision::Confusion()
        || anAxisLine.Distance(C2.Circle().Location()) > Precision::Confusion())
      return Standard_False;
    const gp_Dir V1(gp_Vec(P0, P1)), V2(gp_Vec(P0, P2));
    // The tangent of the path at its start. V1 and V2 must be perpendicular to it, so that the
    // three starting points share one meridian plane of the torus.
    const gp_Dir T(ElCLib::CircleDN(first0, aPath.Position(), aPath.Radius(), 1));
    if (std::abs(gp_Vec(V1).Dot(gp_Vec(T))) > Precision::Confusion()
        || std::abs(gp_Vec(V2).Dot(gp_Vec(T))) > Precision::Confusion() || !atRadius())
      return Standard_False;

    // The torus takes the position of the path circle, so its U is the path's angle and first0 and
    // last0 serve as U bounds.
    Handle(Geom_ToroidalSurface) aTorus =
        new Geom_ToroidalSurface(gp_Torus(gp_Ax3(aPath.Position()), aPath.Radius(), myRadius));
    const gp_Dir  N(gp_Vec(aPath.Location(), P0));
    // Measured from V1 or V2 to the outward radial direction N about T, these angles are the V
    // parameters of the two curves on the torus: 0 on the outer side and pi/2 along the axis
    // direction.
    Standard_Real phi1 = V1.AngleWithRef(N, T), phi2 = V2.AngleWithRef(N, T);
    const Standard_Real A = V2.AngleWithRef(V1, T);
    // A is phi2 - phi1 up to a full turn. When it is negative, V is reversed so that it grows from
    // the first curve to the second. For V1 along the axis and V2 = N, phi1 = pi/2 and A = -pi/2;
    // the new bounds are -pi/2 and 2 pi, and 2 pi is the same as 0 on the V-periodic torus, which
    // leaves a quarter turn.
    if (A < 0.)
    {
      aTorus->VReverse();
      phi2 = 2. * M_PI - phi1 - A;
      phi1 = -phi1;
    }
    mySurface = new Geom_RectangularTrimmedSurface(aTorus, first0, last0, phi1, phi2, Standard_True, Standard_True);
    // U follows the path here, whereas on the cylinder above V does, so the flag tells users of
    // the surface that the two directions are exchanged.
    myExchUV  = Standard_True;
    return Standard_True;
  }
  return Standard_False;
}
