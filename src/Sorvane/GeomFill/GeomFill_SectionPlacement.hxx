// Where a section (a curve or a point) stands along the path of a location
// law, and the transformation that brings it into the law's frame there.
//
// A planar section (a point, a conic, or a sampled curve with a regular
// mean plane) is placed where the path crosses its plane nearest to the
// plane's reference point, or, when the path does not cross it, at the
// path end nearer to the section's barycentre.  Any other section is placed
// at the path's first point when it comes within the tolerance of it, else
// at the best of the path's last point, the closest approaches of path and
// section and the projection of the section point on the path, weighed by
// distance and crossing angle.
//
// The object keeps a point/curve extremum solver bound to its own section
// adaptor, so it is not copied.  Section and ModifiedSection of a point
// section answer a null curve.  The operations that read the law's path
// raise Standard_NullObject when the law has none.
#ifndef GeomFill_SectionPlacement_HeaderFile
#define GeomFill_SectionPlacement_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomFill_LocationLaw.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Geometry.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class GeomFill_SectionPlacement
{
public:
  DEFINE_STANDARD_ALLOC

  //! Section is a Geom_CartesianPoint or a Geom_Curve (else
  //! Standard_NullObject).
  Standard_EXPORT GeomFill_SectionPlacement(const Handle(GeomFill_LocationLaw)& L,
                                            const Handle(Geom_Geometry)&        Section);

  GeomFill_SectionPlacement(const GeomFill_SectionPlacement&)            = delete;
  GeomFill_SectionPlacement& operator=(const GeomFill_SectionPlacement&) = delete;

  void SetLocation(const Handle(GeomFill_LocationLaw)& L) { myLaw = L; }

  //! Places the section on the path of the location law.
  Standard_EXPORT void Perform(const Standard_Real Tol);
  //! Places the section on Path; Tol is a distance tolerance.
  Standard_EXPORT void Perform(const Handle(Adaptor3d_HCurve)& Path, const Standard_Real Tol);
  //! Takes the section to stand at ParamOnPath of the law's path.
  Standard_EXPORT void Perform(const Standard_Real ParamOnPath, const Standard_Real Tol);

  Standard_Boolean IsDone() const { return myDone; }
  Standard_Real    ParameterOnPath() const { return myPathParam; }
  Standard_Real    ParameterOnSection() const { return mySectionParam; }
  Standard_Real    Distance() const { return myDist; }
  //! The crossing angle of path and section, in [0, pi/2].
  Standard_Real Angle() const { return myAngle; }

  //! WithTranslation carries the placement point of the section to the
  //! law's origin; WithCorrection turns a planar section so that its plane
  //! becomes normal to the law's frame axis (Standard_Failure "Illegal
  //! usage: can't rotate non-planar profile" for another curve section).
  Standard_EXPORT gp_Trsf Transformation(const Standard_Boolean WithTranslation,
                                         const Standard_Boolean WithCorrection = Standard_False) const;

  //! A copy of the section moved by Transformation(WithTranslation, false).
  Standard_EXPORT Handle(Geom_Curve) Section(const Standard_Boolean WithTranslation) const;
  //! A copy of the section moved by Transformation(WithTranslation, true).
  Standard_EXPORT Handle(Geom_Curve) ModifiedSection(const Standard_Boolean WithTranslation) const;

private:
  //! Whether a candidate (Dist, Angle) replaces the current placement.
  Standard_Boolean Choix(const Standard_Real Dist, const Standard_Real Angle) const;

  //! A copy of the section moved by Transformation; null for a point.
  Handle(Geom_Curve) movedSection(const Standard_Boolean WithTranslation,
                                  const Standard_Boolean WithCorrection) const;

  //! The law's path, Standard_NullObject when it has none.
  const Handle(Adaptor3d_HCurve)& lawPath() const;

  //! Starts the placement on the section at its first point seen from Q,
  //! and moves it to the nearest point of the section when that one is
  //! farther than Tol; true when the solver was run at Q.
  Standard_Boolean startOnSection(const gp_Pnt& Q, const Standard_Real Tol);

  Standard_Boolean             myDone;
  Standard_Boolean             myIsPlanar;
  gp_Ax1                       myAxis;
  Standard_Real                mySize;
  Handle(GeomFill_LocationLaw) myLaw;
  GeomAdaptor_Curve            myAdpSection;
  Handle(Geom_Curve)           mySection;
  Standard_Real                mySectionParam;
  Standard_Real                myPathParam;
  Standard_Real                myDist;
  Standard_Real                myAngle;
  Extrema_ExtPC                myExt;
  Standard_Boolean             myIsPoint;
  gp_Pnt                       myPoint;
};

#endif
