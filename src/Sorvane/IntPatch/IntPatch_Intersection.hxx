// The intersection of two surfaces, each given with its domain, or of one
// surface with itself: the lines (conic, analytic, walking and restriction
// lines) and the isolated points of the intersection, read by index.
//
// The pair of surface types decides the method.  Planes, cylinders, cones,
// spheres and ring tori placed suitably against their partner are quadrics;
// two quadrics are intersected exactly (two bounded cylinders by the
// trimmed algorithm, whose pieces are joined end to end), a quadric and a
// parametric surface by marching on the quadric's equation, two parametric
// surfaces by marching on both.  A cone that is almost a cylinder or a
// plane, or a torus that is not a ring placed coaxially with its partner,
// is handled as a parametric surface.  Unbounded domains are trimmed to a
// size taken from the partner surface before marching; two surfaces ruled
// along one common direction meet in straight lines found without
// marching.
//
// The arc and tangency tolerances are kept within [1e-8, 0.5], the
// deflection within [0.001, 10] and the maximal parametric step within
// [0.001, 0.5]; a Perform given no deflection or step uses 0.01.
//
// Every accessor but IsDone, SequenceOfLine and GetTolerances raises
// StdFail_NotDone (empty message) when not done; Line and Point raise
// Standard_OutOfRange (empty message) outside 1..N; OppositeFaces raises
// Standard_DomainError (empty message) without tangent faces.
#ifndef IntPatch_Intersection_HeaderFile
#define IntPatch_Intersection_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_TopolTool.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_ListOfPntOn2S.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_ImpImpIntersection;

class IntPatch_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  //! Not done, no line, every tolerance 0.
  Standard_EXPORT IntPatch_Intersection();

  //! Performs the standard form at once, on the quadric path for pairs of
  //! quadrics, without keeping repeated restriction lines.
  Standard_EXPORT IntPatch_Intersection(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                        const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                        const Standard_Real TolArc, const Standard_Real TolTang);

  //! Performs the self-intersection of S at once.
  Standard_EXPORT IntPatch_Intersection(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_TopolTool)& D,
                                        const Standard_Real TolArc, const Standard_Real TolTang);

  //! Stores the four tolerances, each brought into its range.
  Standard_EXPORT void SetTolerances(const Standard_Real TolArc, const Standard_Real TolTang,
                                     const Standard_Real UVMaxStep, const Standard_Real Fleche);

  //! The four tolerances in force.
  void GetTolerances(Standard_Real& TolArc, Standard_Real& TolTang, Standard_Real& UVMaxStep,
                     Standard_Real& Fleche) const noexcept
  {
    TolArc    = myTolArc;
    TolTang   = myTolTang;
    UVMaxStep = myUVMaxStep;
    Fleche    = myFleche;
  }

  //! The standard form.  With isGeomInt a pair of quadrics is intersected
  //! exactly, otherwise on the parametric path; theIsReqToKeepRLine is
  //! handed to the exact intersector (restriction lines repeating a conic
  //! are kept).
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                               const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                               const Standard_Real TolArc, const Standard_Real TolTang,
                               const Standard_Boolean isGeomInt          = Standard_True,
                               const Standard_Boolean theIsReqToKeepRLine = Standard_False);

  //! The form with start points for the parametric marching; with
  //! RestrictLine the walking lines get vertices where they cross the
  //! restriction arcs.  Without isGeomInt every pair takes the parametric
  //! path.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                               const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                               const Standard_Real TolArc, const Standard_Real TolTang,
                               IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine = Standard_True,
                               const Standard_Boolean isGeomInt = Standard_True);

  //! The line through one start point, (U1, V1) on S1 and (U2, V2) on S2.
  //! With a plane, cylinder, cone or sphere among the surfaces the standard
  //! form runs, the start point serving the quadric/parametric marching.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                               const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                               const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                               const Standard_Real V2, const Standard_Real TolArc, const Standard_Real TolTang);

  //! The self-intersection of S: done and empty for a plane, cylinder,
  //! cone, sphere or torus, and whenever the marching fails.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_TopolTool)& D,
                               const Standard_Real TolArc, const Standard_Real TolTang);

  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Boolean IsEmpty() const
  {
    checkDone();
    return empt;
  }

  //! The two surfaces are one (found by the exact intersection only).
  Standard_Boolean TangentFaces() const
  {
    checkDone();
    return tgte;
  }

  //! Whether the normals of the tangent faces are opposite.
  Standard_Boolean OppositeFaces() const
  {
    checkDone();
    if (!tgte)
      Standard_DomainError::Raise("");
    return oppo;
  }

  Standard_Integer NbPnts() const
  {
    checkDone();
    return spnt.Length();
  }
  const IntPatch_Point& Point(const Standard_Integer Index) const
  {
    checkDone();
    return spnt.Value(Index);
  }

  Standard_Integer NbLines() const
  {
    checkDone();
    return slin.Length();
  }
  const Handle(IntPatch_Line)& Line(const Standard_Integer Index) const
  {
    checkDone();
    return slin.Value(Index);
  }

  //! The lines, whether done or not.
  const IntPatch_SequenceOfLine& SequenceOfLine() const noexcept { return slin; }

  //! Writes a summary of the result on the standard output: the flags, the
  //! lines by kind, and the pieces of every line inside both domains.  The
  //! mode is not used.  Raises StdFail_NotDone, after the first line, when
  //! not done.
  Standard_EXPORT void Dump(const Standard_Integer Mode, const Handle(Adaptor3d_HSurface)& S1,
                            const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
                            const Handle(Adaptor3d_TopolTool)& D2) const;

private:
  void checkDone() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
  }

  //! The common start of every form: tolerances stored and result reset.
  void prepare(const Standard_Real TolArc, const Standard_Real TolTang, const Standard_Boolean isZeroOnly);

  //! The classification and dispatch of forms 1 and 2.
  void performPair(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                   const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                   IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine,
                   const Standard_Boolean isGeomInt, const Standard_Boolean theIsReqToKeepRLine,
                   const Standard_Boolean isStandardForm);

  void ParamParamPerfom(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                        const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                        const Standard_Real TolArc, const Standard_Real TolTang, IntSurf_ListOfPntOn2S& LOfPnts,
                        const Standard_Boolean RestrictLine, const GeomAbs_SurfaceType typs1,
                        const GeomAbs_SurfaceType typs2);

  void GeomGeomPerfom(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                      const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                      const Standard_Real TolArc, const Standard_Real TolTang, IntSurf_ListOfPntOn2S& LOfPnts,
                      const Standard_Boolean RestrictLine, const GeomAbs_SurfaceType typs1,
                      const GeomAbs_SurfaceType typs2, const Standard_Boolean theIsReqToKeepRLine);

  void GeomGeomPerfomTrimSurf(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                              const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                              const Standard_Real TolArc, const Standard_Real TolTang,
                              IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine,
                              const GeomAbs_SurfaceType typs1, const GeomAbs_SurfaceType typs2,
                              const Standard_Boolean theIsReqToKeepRLine);

  void GeomParamPerfom(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                       const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                       const Standard_Boolean isNotAnalitical, const GeomAbs_SurfaceType typs1,
                       const GeomAbs_SurfaceType typs2);

  //! The done, empty, tangent-faces and opposite-faces flags of a done
  //! quadric/quadric intersection; true when its result is not empty.
  Standard_Boolean takeQuadricFlags(const IntPatch_ImpImpIntersection& theInter);

  //! theUnbounded cut to a size taken from where theBounded lies.
  static void trimAgainstBounded(const Handle(Adaptor3d_HSurface)& theBounded,
                                 const Handle(Adaptor3d_HSurface)& theUnbounded,
                                 Handle(Adaptor3d_HSurface)&       theTrimmed);

  //! The lines of a common-ruling pair: one straight line per point, done
  //! (and empty without points); not done when a section is missing.  False
  //! when the pair is not ruled along a common direction.
  Standard_Boolean commonRuling(const Handle(Adaptor3d_HSurface)& S1, const GeomAbs_SurfaceType typs1,
                                const Handle(Adaptor3d_HSurface)& S2, const GeomAbs_SurfaceType typs2);

  Standard_Boolean         done;
  Standard_Boolean         empt;
  Standard_Boolean         tgte;
  Standard_Boolean         oppo;
  IntPatch_SequenceOfPoint spnt;
  IntPatch_SequenceOfLine  slin;
  Standard_Real            myTolArc;
  Standard_Real            myTolTang;
  Standard_Real            myUVMaxStep;
  Standard_Real            myFleche;
  Standard_Boolean         myIsStartPnt;
  Standard_Real            myU1Start;
  Standard_Real            myV1Start;
  Standard_Real            myU2Start;
  Standard_Real            myV2Start;
};

#endif
