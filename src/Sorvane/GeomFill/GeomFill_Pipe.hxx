// A pipe: the surface swept by a section curve along a path curve.
//
// The pipe is described in one of eight ways: a path and a radius; a path,
// a section and a moving frame; a path on a surface and a section; a path,
// a section and a fixed bi-normal; a path and a first and a last section; a
// path and any number of sections; a path and two curves that a circular
// section must join; a path, a guide curve and a section.  Each description
// becomes a location law (the frame carried along the path) and a section
// law, which Perform sweeps (GeomFill_Sweep).  The two-curve circular pipe
// keeps its three curves instead: Perform builds the exact cylinder or torus
// when the curves allow it, else approximates the circular section.
//
// The first-and-last-sections form reads both sections as drawn at the
// start of the path; the sequence form places each section where it lies
// along the path.  Sections are oriented to turn the same way about the
// first one before they are skinned, so that the pipe does not twist.
//
// ExchangeUV tells, for the surface the last Perform built, whether U runs
// along the path and V along the section (the reverse of the usual
// B-spline results).
#ifndef GeomFill_Pipe_HeaderFile
#define GeomFill_Pipe_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomFill_LocationLaw.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <GeomFill_Trihedron.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <gp_Dir.hxx>

class GeomFill_Pipe
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_Pipe();
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Standard_Real Radius);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                                const GeomFill_Trihedron Option = GeomFill_TrihedronCorrectedFrenet);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom2d_Curve)& Path, const Handle(Geom_Surface)& Support,
                                const Handle(Geom_Curve)& FirstSect);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                                const gp_Dir& Dir);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                                const Handle(Geom_Curve)& LastSect);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const TColGeom_SequenceOfCurve& NSections);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& Curve1,
                                const Handle(Geom_Curve)& Curve2, const Standard_Real Radius);
  Standard_EXPORT GeomFill_Pipe(const Handle(Adaptor3d_HCurve)& Path, const Handle(Adaptor3d_HCurve)& Curve1,
                                const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius);
  Standard_EXPORT GeomFill_Pipe(const Handle(Geom_Curve)& Path, const Handle(Adaptor3d_HCurve)& Guide,
                                const Handle(Geom_Curve)& FirstSect, const Standard_Boolean ByACR,
                                const Standard_Boolean rotat);

  //! A circle of the radius in the plane normal to the path; the caller's
  //! path is shared, not copied.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Standard_Real Radius);
  //! Option 0 to 4 (else Standard_ConstructionError "GeomFill::Init :
  //! Unknown Option").
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                            const GeomFill_Trihedron Option = GeomFill_TrihedronCorrectedFrenet);
  Standard_EXPORT void Init(const Handle(Geom2d_Curve)& Path, const Handle(Geom_Surface)& Support,
                            const Handle(Geom_Curve)& FirstSect);
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect, const gp_Dir& Dir);
  //! Both sections are read as drawn at the start of the path.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                            const Handle(Geom_Curve)& LastSect);
  //! Two sections placed at one path parameter raise
  //! Standard_ConstructionError.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const TColGeom_SequenceOfCurve& NSections);
  Standard_EXPORT void Init(const Handle(Adaptor3d_HCurve)& Path, const Handle(Adaptor3d_HCurve)& Curve1,
                            const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius);
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Adaptor3d_HCurve)& Guide,
                            const Handle(Geom_Curve)& FirstSect, const Standard_Boolean ByACR,
                            const Standard_Boolean rotat);

  //! With the defaults: tolerance 1e-4, C1, degree 11, 30 segments; or, for
  //! the two-curve pipe, the exact surface (unless Polynomial) or the older
  //! section approximation.
  //!
  //! The circular section of the two-curve pipe is centred on the path:
  //! when the two curves do not both run at the radius from the path (within
  //! 1% of the radius, at 21 path parameters, the curves read in proportion
  //! of their ranges here and at the path's parameter in the tolerance form)
  //! no section joins them, and both forms raise Standard_ConstructionError
  //! "GeomFill_Pipe::Perform : Cannot make a surface".
  Standard_EXPORT void Perform(const Standard_Boolean WithParameters = Standard_False,
                               const Standard_Boolean myPolynomial  = Standard_False);
  //! Standard_ConstructionError "GeomFill_Pipe::Perform : Cannot make a
  //! surface" when the surface cannot be built.
  Standard_EXPORT void Perform(const Standard_Real Tol, const Standard_Boolean Polynomial,
                               const GeomAbs_Shape Conti = GeomAbs_C1, const Standard_Integer MaxDegree = 11,
                               const Standard_Integer NbMaxSegment = 30);

  const Handle(Geom_Surface)& Surface() const { return mySurface; }
  Standard_Boolean            ExchangeUV() const { return myExchUV; }
  Standard_Real               ErrorOnSurface() const { return myError; }

  //! Turns every section after the first the way the first one turns about
  //! its axis (reversing it in place); false when the mean plane of some
  //! section could not be found, after which no further section is turned.
  Standard_EXPORT static Standard_Boolean OrientSections(const TColGeom_SequenceOfCurve& Input,
                                                         TColGeom_SequenceOfCurve&       Output);

private:
  //! Empties the pipe; the surface and the exchanged flag stay.
  void Init();
  void ApproxSurf(const Standard_Boolean WithParameters);
  Standard_Boolean KPartT4();

  Standard_Real                myRadius;
  Standard_Real                myError;
  Handle(Adaptor3d_HCurve)     myAdpPath;
  Handle(Adaptor3d_HCurve)     myAdpFirstSect;
  Handle(Adaptor3d_HCurve)     myAdpLastSect;
  Handle(Geom_Surface)         mySurface;
  Handle(GeomFill_LocationLaw) myLoc;
  Handle(GeomFill_SectionLaw)  mySec;
  Standard_Integer             myType;
  Standard_Boolean             myExchUV;
  Standard_Boolean             myKPart;
  Standard_Boolean             myPolynomial;
};

#endif
