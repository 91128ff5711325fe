// Skinning of the sections served by a section generator into the data of
// one B-spline surface: U along the sections (their common degree and knots),
// V across them.  Each pole row is interpolated in V, in homogeneous
// coordinates, through the sections at their parameters, so the surface
// passes through every section exactly; the V degree is the number of
// sections less one, bounded by the maximal degree.
#ifndef GeomFill_AppSurf_HeaderFile
#define GeomFill_AppSurf_HeaderFile

#include <GeomFill_Line.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class GeomFill_SectionGenerator;

class GeomFill_AppSurf
{
public:
  DEFINE_STANDARD_ALLOC

  //! Stores the settings; not done.  With KnownParameters the sections lie
  //! at the generator's parameters, otherwise they are spaced by the chord
  //! lengths of their poles.
  Standard_EXPORT GeomFill_AppSurf(const Standard_Integer Degmin, const Standard_Integer Degmax,
                                   const Standard_Real Tol3d, const Standard_Real Tol2d,
                                   const Standard_Integer NbIt, const Standard_Boolean KnownParameters = Standard_False);

  //! Skins the Lin->NbPoints() sections of SecGen.  The V knots run from the
  //! first to the last section parameter with known parameters, else from 0
  //! to 1.  Fewer than two sections, or parameters that do not increase,
  //! leave it not done.
  Standard_EXPORT void Perform(const Handle(GeomFill_Line)& Lin, GeomFill_SectionGenerator& SecGen,
                               const Standard_Boolean SpApprox = Standard_False);

  Standard_Boolean IsDone() const { return myDone; }

  //! Every reader raises StdFail_NotDone (empty message) unless done.
  Standard_EXPORT void SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree, Standard_Integer& NbUPoles,
                                 Standard_Integer& NbVPoles, Standard_Integer& NbUKnots,
                                 Standard_Integer& NbVKnots) const;
  Standard_EXPORT Standard_Integer               UDegree() const;
  Standard_EXPORT Standard_Integer               VDegree() const;
  Standard_EXPORT const TColgp_Array2OfPnt&      SurfPoles() const;
  Standard_EXPORT const TColStd_Array2OfReal&    SurfWeights() const;
  Standard_EXPORT const TColStd_Array1OfReal&    SurfUKnots() const;
  Standard_EXPORT const TColStd_Array1OfReal&    SurfVKnots() const;
  Standard_EXPORT const TColStd_Array1OfInteger& SurfUMults() const;
  Standard_EXPORT const TColStd_Array1OfInteger& SurfVMults() const;

private:
  void checkDone() const;

  Standard_Boolean                 myDone;
  Standard_Integer                 myDegMin;
  Standard_Integer                 myDegMax;
  Standard_Real                    myTol3d;
  Standard_Real                    myTol2d;
  Standard_Integer                 myNbIt;
  Standard_Boolean                 myKnownParams;
  Standard_Integer                 myUDegree;
  Standard_Integer                 myVDegree;
  Handle(TColgp_HArray2OfPnt)      myPoles;
  Handle(TColStd_HArray2OfReal)    myWeights;
  Handle(TColStd_HArray1OfReal)    myUKnots;
  Handle(TColStd_HArray1OfReal)    myVKnots;
  Handle(TColStd_HArray1OfInteger) myUMults;
  Handle(TColStd_HArray1OfInteger) myVMults;
};

#endif
