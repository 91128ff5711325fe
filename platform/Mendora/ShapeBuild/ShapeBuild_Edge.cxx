/*
 * Builds edges from a curve in the parameter plane of a face or from a space curve, and changes
 * the curves that an edge carries. Both working forms of MakeEdge clear the result first, check
 * their input and then go through newEdge, which gets the attaching of the curve as a callable, so
 * a null edge is the sign of refused input. TransformPCurve works on a copy of its curve and moves
 * the caller's range along with it, through scaleU when the u axis is stretched.
 */
#include <ShapeBuild_Edge.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>

namespace
{
Standard_Boolean validRange(const Standard_Real theFirst, const Standard_Real theLast)
{
  // A NaN bound is refused too, because the last comparison is then false.
  return !Precision::IsInfinite(theFirst) && !Precision::IsInfinite(theLast) && theFirst < theLast;
}

// A new edge over [theFirst, theLast] whose curve theGive sets, with
// vertices at theP1 and theP2 (one when they coincide).
template <class Give>
TopoDS_Edge newEdge(Give theGive, const Standard_Real theFirst, const Standard_Real theLast, const gp_Pnt& theP1,
                    const gp_Pnt& theP2)
{
  const Standard_Real aTol = Precision::Confusion();
  BRep_Builder        aB;
  TopoDS_Edge         anEdge;
  aB.MakeEdge(anEdge);
  theGive(aB, anEdge, aTol);
  // The range comes after theGive, because the builder stores it with the curves that the edge
  // already holds.
  aB.Range(anEdge, theFirst, theLast);
  TopoDS_Vertex aV1, aV2;
  aB.MakeVertex(aV1, theP1, aTol);
  // Ends within the tolerance share one vertex, added once FORWARD and once REVERSED, which makes
  // the edge closed.
  if (theP1.Distance(theP2) <= aTol)
    aV2 = aV1;
  else
    aB.MakeVertex(aV2, theP2, aTol);
  aB.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
  return anEdge;
}

// Multiplies the u coordinate of the poles of a B-spline or Bezier curve.
template <class Curve>
void scalePolesU(Curve& theC, const Standard_Real theFactor)
{
  for (Standard_Integer i = 1; i <= theC.NbPoles(); ++i)
  {
    const gp_Pnt2d& aP = theC.Pole(i);
    theC.SetPole(i, gp_Pnt2d(aP.X() * theFactor, aP.Y()));
  }
}

// theC (a copy, changed in place or replaced) with its u coordinate
// multiplied by theFactor; theParams are moved to stay on their points.
Handle(Geom2d_Curve) scaleU(const Handle(Geom2d_Curve)& theC, const Standard_Real theFactor,
                            Standard_Real* theParams, const Standard_Integer theNbParams)
{
  if (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(theC))
  {
    Standard_Real aTrim[2] = {aT->FirstParameter(), aT->LastParameter()};
    Standard_Real aAll[8];
    // aAll has eight places: up to six parameters of the caller, then the two trim bounds.
    const Standard_Integer aNb = std::min(theNbParams, 6);
    for (Standard_Integer i = 0; i < aNb; ++i)
      aAll[i] = theParams[i];
    aAll[aNb] = aTrim[0];
    aAll[aNb + 1] = aTrim[1];
    // The trim bounds travel through the recursion as two more parameters, so they get the same
    // correction as the caller's.
    const Handle(Geom2d_Curve) aBasis = scaleU(Handle(Geom2d_Curve)::DownCast(aT->BasisCurve()->Copy()), theFactor,
                                               aAll, aNb + 2);
    for (Standard_Integer i = 0; i < aNb; ++i)
      theParams[i] = aAll[i];
    return new Geom2d_TrimmedCurve(aBasis, aAll[aNb], aAll[aNb + 1]);
  }
  if (Handle(Geom2d_Line) aL = Handle(Geom2d_Line)::DownCast(theC))
  {
    // A line is parametrised by length, so stretching u changes its speed. Direction (0.6, 0.8)
    // with factor 2 gives (1.2, 0.8), of length 1.442; the point (3, 4) at parameter 5 goes to (6,
    // 4), now at parameter 7.21.
    const gp_Vec2d aDir(aL->Direction().X() * theFactor, aL->Direction().Y());
    const Standard_Real aSpeed = aDir.Magnitude();
    for (Standard_Integer i = 0; i < theNbParams; ++i)
      theParams[i] *= aSpeed;
    return new Geom2d_Line(gp_Pnt2d(aL->Location().X() * theFactor, aL->Location().Y()), gp_Dir2d(aDir));
  }
  if (Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(theC))
  {
    // Scaling the poles scales the curve point by point at unchanged parameters, so theParams need
    // no correction here or for the Bezier curve below.
    scalePolesU(*aB, theFactor);
    return aB;
  }
  if (Handle(Geom2d_BezierCurve) aB = Handle(Geom2d_BezierCurve)::DownCast(theC))
  {
    scalePolesU(*aB, theFactor);
    return aB;
  }
  // A circle, for instance, would become an ellipse with another parametrisation, so the remaining
  // kinds are refused.
  throw Standard_DomainError("ShapeBuild_Edge::TransformPCurve: u factor on a curve of this kind");
}
} // namespace

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve,
                               const TopoDS_Face& theFace) const
{
  if (thePCurve.IsNull())
  {
    theEdge.Nullify();
    return;
  }
  MakeEdge(theEdge, thePCurve, theFace, thePCurve->FirstParameter(), thePCurve->LastParameter());
}

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom2d_Curve)& thePCurve, const TopoDS_Face& theFace,
                               const Standard_Real theFirst, const Standard_Real theLast) const
{
  // Cleared before the checks, so that a refused call does not leave the previous edge in place.
  theEdge.Nullify();
  if (thePCurve.IsNull() || theFace.IsNull() || !validRange(theFirst, theLast))
    return;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return;
  const gp_Pnt2d aUV1 = thePCurve->Value(theFirst), aUV2 = thePCurve->Value(theLast);
  theEdge = newEdge([&](const BRep_Builder& theB, const TopoDS_Edge& theE,
                        const Standard_Real theTol) { theB.UpdateEdge(theE, thePCurve, theFace, theTol); },
                    theFirst, theLast, aS->Value(aUV1.X(), aUV1.Y()), aS->Value(aUV2.X(), aUV2.Y()));
}

void ShapeBuild_Edge::MakeEdge(TopoDS_Edge& theEdge, const Handle(Geom_Curve)& theCurve,
                               const TopLoc_Location& theLocation, const Standard_Real theFirst,
                               const Standard_Real theLast) const
{
  theEdge.Nullify();
  if (theCurve.IsNull() || !validRange(theFirst, theLast))
    return;
  // The curve is kept in its own frame and the location goes with it, so the vertex points must be
  // moved by the location here.
  const gp_Trsf& aT = theLocation.Transformation();
  theEdge = newEdge([&](const BRep_Builder& theB, const TopoDS_Edge& theE,
                        const Standard_Real theTol) { theB.UpdateEdge(theE, theCurve, theLocation, theTol); },
                    theFirst, theLast, theCurve->Value(theFirst).Transformed(aT),
                    theCurve->Value(theLast).Transformed(aT));
}

Handle(Geom2d_Curve) ShapeBuild_Edge::TransformPCurve(const Handle(Geom2d_Curve)& thePCurve, const gp_Trsf2d& theTrsf,
                                                      const Standard_Real theUFactor, Standard_Real& theFirst,
                                                      Standard_Real& theLast) const
{
  if (thePCurve.IsNull())
    return thePCurve;
  Handle(Geom2d_Curve) aC = Handle(Geom2d_Curve)::DownCast(thePCurve->Copy());
  if (theTrsf.Form() != gp_Identity)
  {
    // TransformedParameter expects the curve as it was before the transformation, hence the range
    // is converted first.
    theFirst = aC->TransformedParameter(theFirst, theTrsf);
    theLast  = aC->TransformedParameter(theLast, theTrsf);
    aC->Transform(theTrsf);
  }
  if (theUFactor != 1.0)
  {
    Standard_Real aParams[2] = {theFirst, theLast};
    aC                       = scaleU(aC, theUFactor, aParams, 2);
    theFirst                 = aParams[0];
    theLast                  = aParams[1];
  }
  return aC;
}

void ShapeBuild_Edge::RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace) const
{
  // A null curve tells the builder to drop the stored one; the zero tolerance does not raise that
  // of the edge.
  BRep_Builder().UpdateEdge(theEdge, Handle(Geom2d_Curve)(), theFace, 0.0);
}

void ShapeBuild_Edge::RemoveCurve3d(const TopoDS_Edge& theEdge) const
{
  BRep_Builder().UpdateEdge(theEdge, Handle(Geom_Curve)(), 0.0);
}
