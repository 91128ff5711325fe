// One B-spline surface filling three or four boundaries, following every
// boundary and, along those that carry normals (curves on surfaces), the
// tangent plane those normals give.
//
// Init orders the boundaries into a closed chain (the first one given
// keeps its place and its direction, each next place taking the nearest
// remaining end), reparametrises them in place on [0, 1], builds the
// algorithmic Coons patch over them and a tangent field along every side
// with normals, reduces the boundary derivatives at corners whose normals
// or twists do not agree (unless asked to skip that check), then builds the
// surface: the two pairs of opposite sides are approximated within their
// tolerances, a Coons net of the approximated curves is corrected by the
// approximated tangent fields, and the sum is the result.  Side 0 lies at
// v = 0, side 1 at u = 1, side 2 at v = 1 and side 3 at u = 0.  Three
// boundaries are completed by a side collapsed to the point where the
// second and the third meet.
//
// SetDomain limits how far the tangency of a side reaches into the
// surface; ReBuild then rebuilds the surface from the stored
// approximation.  An approximation that gives no result leaves the surface
// null.  The Check operations report to the standard output how well a
// side was honoured.
#ifndef GeomFill_ConstrainedFilling_HeaderFile
#define GeomFill_ConstrainedFilling_HeaderFile

#include <GeomFill_BoundWithSurf.hxx>
#include <GeomFill_Boundary.hxx>
#include <GeomFill_CoonsAlgPatch.hxx>
#include <GeomFill_CornerState.hxx>
#include <GeomFill_TgtField.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <gp_Vec.hxx>

class GeomFill_ConstrainedFilling
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_ConstrainedFilling(const Standard_Integer MaxDeg, const Standard_Integer MaxSeg);

  //! Three-sided filling.  Everything measured by an earlier Init is
  //! forgotten first, the domains included.  Failures of the boundaries'
  //! evaluation and reparametrisation pass through; a null tangent at a
  //! corner raises gp_VectorWithNullMagnitude.
  Standard_EXPORT void Init(const Handle(GeomFill_Boundary)& B1, const Handle(GeomFill_Boundary)& B2,
                            const Handle(GeomFill_Boundary)& B3, const Standard_Boolean NoCheck = Standard_False);
  //! Four-sided filling; as the three-sided one.
  Standard_EXPORT void Init(const Handle(GeomFill_Boundary)& B1, const Handle(GeomFill_Boundary)& B2,
                            const Handle(GeomFill_Boundary)& B3, const Handle(GeomFill_Boundary)& B4,
                            const Standard_Boolean NoCheck = Standard_False);

  //! The influence domain, Min(1, |Domain|), of the tangency of the side
  //! whose boundary is B (nothing when B is no side); used by ReBuild.  The
  //! tangency of side 0 reaches v in [0, d], that of side 2 v in [1 - d, 1],
  //! that of side 1 u in [d, 1] and that of side 3 u in [0, 1 - d].  A
  //! domain too small for its knot to stay apart from the end knot is
  //! raised to twice the knot tolerance.
  Standard_EXPORT void SetDomain(const Standard_Real Domain, const Handle(GeomFill_BoundWithSurf)& B);

  //! Rebuilds the surface from the stored approximation with the current
  //! domains.  Standard_Failure "GeomFill_ConstrainedFilling::ReBuild Approx
  //! non faite" when no approximation was made.
  Standard_EXPORT void ReBuild();

  //! The boundary of side I (0..3, not checked), after ordering.
  const Handle(GeomFill_Boundary)& Boundary(const Standard_Integer I) const { return myPatch->Bound(I); }

  //! The result; null before Init or when the approximation failed.
  const Handle(Geom_BSplineSurface)& Surface() const noexcept { return mySurface; }

  //! The values the approximation of the current pair of sides asks for:
  //! order 0 or 1 of each side's curve and, when it has one, of its
  //! tangent field.  Any other order writes nothing.  Always 0.
  Standard_EXPORT Standard_Integer Eval(const Standard_Real W, const Standard_Integer Ord,
                                        Standard_Real& Result) const;

  //! Samples the patch along side I (nothing is reported).
  Standard_EXPORT void CheckCoonsAlgPatch(const Standard_Integer I);
  //! Reports how far the tangent field of side I leaves the tangent plane,
  //! and whether it changes side.
  Standard_EXPORT void CheckTgteField(const Standard_Integer I);
  //! Reports the distance and angle between side I and its approximation.
  Standard_EXPORT void CheckApprox(const Standard_Integer I);
  //! Reports the distance and angle between side I and the surface.
  Standard_EXPORT void CheckResult(const Standard_Integer I);

private:
  void             reset();
  void             Build();
  Standard_Boolean PerformApprox();
  void             MatchKnots();
  //! The knots of the domains of sides 1 - d and 3 - d inserted in
  //! direction d; the indices of the knots that end their tangency.
  void matchDirection(const Standard_Integer d, Standard_Integer& theIdxA, Standard_Integer& theIdxB);
  void             PerformS0();
  void             PerformS1();
  void             PerformSurface();
  void             MinTgte(const Standard_Integer I);
  Standard_Boolean CheckTgte(const Standard_Integer I);
  //! The chain of n boundaries, their orientation and the corners.
  void chain(const Standard_Integer n, Handle(GeomFill_Boundary)* b, Standard_Boolean* rev);
  void markCornersToKill(const Standard_Integer n, const Handle(GeomFill_Boundary)* b,
                         const Standard_Boolean* againstChain, const Standard_Real* theMinNorms);
  void treatKilledCorners(const Standard_Integer n, const Handle(GeomFill_Boundary)* b,
                          const Standard_Boolean* rev, const Standard_Boolean* againstChain,
                          const Handle(GeomFill_TgtField)* fields);
  //! The blending laws made flat at their ends when a tangent field
  //! changes side.
  void checkFieldsAndBlending();

  Standard_Integer                 myMaxDegree;
  Standard_Integer                 myMaxSegments;
  Handle(GeomFill_CoonsAlgPatch)   myPatch;
  Handle(GeomFill_TgtField)        myTangentFields[4];
  Standard_Real                    myMinTangentNorms[4];
  GeomFill_CornerState             myCorners[4];
  gp_Vec                           myCornerTwists[4];
  Standard_Boolean                 myApproxDone;
  Standard_Integer                 myDegrees[2];
  Handle(TColgp_HArray1OfPnt)      myBoundaryPoles[4];
  Handle(TColgp_HArray1OfPnt)      myTangentPoles[4];
  Handle(TColStd_HArray1OfInteger) myApproxMults[2];
  Handle(TColStd_HArray1OfReal)    myApproxKnots[2];
  Handle(TColStd_HArray1OfReal)    myBlendPoles[4];
  Handle(TColStd_HArray1OfReal)    myTangentBlendPoles[4];
  Standard_Real                    myDomains[4];
  Handle(TColgp_HArray1OfPnt)      myMatchedBoundaryPoles[4];
  Handle(TColgp_HArray1OfPnt)      myMatchedTangentPoles[4];
  Handle(TColStd_HArray1OfInteger) myMatchedMults[2];
  Handle(TColStd_HArray1OfReal)    myMatchedKnots[2];
  Standard_Integer                 myDirectionSides[2];
  Standard_Integer                 mySideKinds[2];
  Standard_Integer                 myNb3dSpaces;
  Handle(TColgp_HArray2OfPnt)      myPointPoles;
  Handle(TColgp_HArray2OfPnt)      myCorrectionPoles;
  Handle(Geom_BSplineSurface)      mySurface;
};

#endif
