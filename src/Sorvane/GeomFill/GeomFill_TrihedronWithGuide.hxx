// A moving frame that also follows a guide curve.  The last evaluation
// leaves the point it found on the guide, which the guide location law
// reads right after evaluating the frame.
#ifndef GeomFill_TrihedronWithGuide_HeaderFile
#define GeomFill_TrihedronWithGuide_HeaderFile

#include <GeomFill_TrihedronLaw.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_TrihedronWithGuide, GeomFill_TrihedronLaw)

class GeomFill_TrihedronWithGuide : public GeomFill_TrihedronLaw
{
public:
  //! The guide; every concrete law answers its own.
  Standard_EXPORT virtual Handle(Adaptor3d_HCurve) Guide() const = 0;

  //! The first and last parameters of the guide to use.
  virtual void Origine(const Standard_Real OrACR1, const Standard_Real OrACR2) = 0;

  gp_Pnt CurrentPointOnGuide() const { return myCurPointOnGuide; }

  DEFINE_STANDARD_RTTI(GeomFill_TrihedronWithGuide)

protected:
  GeomFill_TrihedronWithGuide() : myCurPointOnGuide(0.0, 0.0, 0.0) {}

  //! The means of the frames at 20 parameters First + i (Last - First) /
  //! 20.001, i = 0..19 (the last short of Last), not normalised.
  Standard_EXPORT void sampledMean(const Standard_Real First, const Standard_Real Last, gp_Vec& ATangent,
                                   gp_Vec& ANormal, gp_Vec& ABiNormal);

  Handle(Adaptor3d_HCurve) myGuide;
  Handle(Adaptor3d_HCurve) myTrimG;
  gp_Pnt                   myCurPointOnGuide;
};

#endif
