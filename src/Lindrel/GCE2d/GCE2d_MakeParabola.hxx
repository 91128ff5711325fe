#ifndef GCE2d_MakeParabola_HeaderFile
#define GCE2d_MakeParabola_HeaderFile

#include <GCE2d_Maker.hxx>
#include <Geom2d_Parabola.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds a Geom2d_Parabola.
class GCE2d_MakeParabola : public gce_MakerResult<GCE2d_Maker, Handle(Geom2d_Parabola)>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCE2d_MakeParabola(const gp_Parab2d& thePrb);

  //! The parabola of position theAxis; gce_FocalBelowZero for a negative focal length.
  Standard_EXPORT GCE2d_MakeParabola(const gp_Ax22d& theAxis, const Standard_Real theFocal);

  //! The parabola of mirror axis theMirrorAxis, counter-clockwise when theSense is true;
  //! gce_FocalBelowZero for a negative focal length.
  Standard_EXPORT GCE2d_MakeParabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                     const Standard_Boolean theSense);

  //! The parabola of directrix theD and focus theF.
  Standard_EXPORT GCE2d_MakeParabola(const gp_Ax22d& theD, const gp_Pnt2d& theF);

  //! The parabola of directrix theD and focus theF, counter-clockwise when theSense is true.
  Standard_EXPORT GCE2d_MakeParabola(const gp_Ax2d& theD, const gp_Pnt2d& theF, const Standard_Boolean theSense);

  //! Apex theCenter, focus theS1, counter-clockwise.
  Standard_EXPORT GCE2d_MakeParabola(const gp_Pnt2d& theS1, const gp_Pnt2d& theCenter);
};

#endif
