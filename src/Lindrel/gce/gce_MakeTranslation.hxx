// Translation of space, as a gp_Trsf value.
#ifndef gce_MakeTranslation_HeaderFile
#define gce_MakeTranslation_HeaderFile

#include <gce_TransformMaker.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

class gce_MakeTranslation : public gce_TransformMaker<gp_Trsf>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Translation by Vect.
  Standard_EXPORT gce_MakeTranslation(const gp_Vec& Vect);

  //! Translation carrying Point1 onto Point2.
  Standard_EXPORT gce_MakeTranslation(const gp_Pnt& Point1, const gp_Pnt& Point2);
};

#endif
