// The sections of a pipe, one per sample of its path, as compatible B-spline
// curves: circles of a radius, one section or a blend of two carried along
// the path (by rotations about its axis when the path is a circle), or the
// arc of a radius about the path point spanning two guide curves.
//
// Init fixes the kind and the curves; Perform must follow before any section
// is asked for.  The generator owns its B-spline curves (copies or
// conversions) and shares the three adaptors of the guided form with the
// caller, who must not change them while the generator is used.
#ifndef GeomFill_SweepSectionGenerator_HeaderFile
#define GeomFill_SweepSectionGenerator_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomFill_SequenceOfTrsf.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

class GeomFill_SweepSectionGenerator
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_SweepSectionGenerator();
  Standard_EXPORT GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path, const Standard_Real Radius);
  Standard_EXPORT GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect);
  Standard_EXPORT GeomFill_SweepSectionGenerator(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                                                 const Handle(Geom_Curve)& LastSect);
  Standard_EXPORT GeomFill_SweepSectionGenerator(const Handle(Adaptor3d_HCurve)& Path,
                                                 const Handle(Adaptor3d_HCurve)& Curve1,
                                                 const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius);

  //! Circles of the radius, normal to the path at its start.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Standard_Real Radius);
  //! The section carried along the path.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect);
  //! A linear blend of the two sections (both given at the path's start)
  //! carried along the path.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& Path, const Handle(Geom_Curve)& FirstSect,
                            const Handle(Geom_Curve)& LastSect);
  //! Arcs of the radius about the path point, from Curve1 towards Curve2.
  Standard_EXPORT void Init(const Handle(Adaptor3d_HCurve)& Path, const Handle(Adaptor3d_HCurve)& Curve1,
                            const Handle(Adaptor3d_HCurve)& Curve2, const Standard_Real Radius);

  //! Samples the path and makes the placements of the sections (replacing
  //! those of an earlier Perform).  Polynomial asks for non-rational arcs
  //! in the guided form.
  Standard_EXPORT void Perform(const Standard_Boolean Polynomial = Standard_False);

  Standard_Integer NbSections() const { return myNbSections; }

  Standard_EXPORT void GetShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots, Standard_Integer& Degree,
                                Standard_Integer& NbPoles2d) const;
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const;
  Standard_EXPORT void Mults(TColStd_Array1OfInteger& TMults) const;

  //! Section P with the derivatives of its poles along the path; they are
  //! given (true) only for the first and the last section of the carried
  //! kinds.  The 2D arrays are never touched.
  Standard_EXPORT Standard_Boolean Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles,
                                           TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                                           TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& Weigths,
                                           TColStd_Array1OfReal& DWeigths) const;
  Standard_EXPORT void Section(const Standard_Integer P, TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d& Poles2d,
                               TColStd_Array1OfReal& Weigths) const;

  //! The placement of section Index + 1 from section 1; Standard_RangeError
  //! above the number of placements.
  Standard_EXPORT const gp_Trsf& Transformation(const Standard_Integer Index) const;

  //! The path parameter of section P (not range-checked).
  Standard_EXPORT Standard_Real Parameter(const Standard_Integer P) const;

private:
  void initPath(const Handle(Geom_Curve)& Path, const Standard_Integer FirstKind);

  Handle(Geom_BSplineCurve) myPath;
  Handle(Geom_BSplineCurve) myFirstSect;
  Handle(Geom_BSplineCurve) myLastSect;
  Handle(Adaptor3d_HCurve)  myAdpPath;
  Handle(Adaptor3d_HCurve)  myAdpFirstSect;
  Handle(Adaptor3d_HCurve)  myAdpLastSect;
  gp_Ax1                    myCircPathAxis;
  Standard_Real             myRadius;
  Standard_Integer          myNbSections;
  GeomFill_SequenceOfTrsf   myTrsfs;
  Standard_Integer          myType;
  Standard_Boolean          myPolynomial;
};

#endif
