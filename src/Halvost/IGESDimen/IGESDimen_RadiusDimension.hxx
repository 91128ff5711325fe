// Radius dimension (type 222): the dimension text, a leader, the arc centre
// and, in form 1, a second leader.
#ifndef IGESDimen_RadiusDimension_HeaderFile
#define IGESDimen_RadiusDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_RadiusDimension, IGESData_IGESEntity)

class IGESDimen_RadiusDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_RadiusDimension();

  // Stores every value as given; sets type 222 with form 1 when the second
  // leader is given, else keeps the form.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESDimen_LeaderArrow)& theLeader,
                            const gp_XY&                         theCenter,
                            const Handle(IGESDimen_LeaderArrow)& theLeader2);

  // Sets type 222 and theForm, unchecked.
  Standard_EXPORT void InitForm(const Standard_Integer theForm);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  const Handle(IGESDimen_LeaderArrow)& Leader() const noexcept { return myLeader; }
  Standard_Boolean                     HasLeader2() const noexcept { return !myLeader2.IsNull(); }
  const Handle(IGESDimen_LeaderArrow)& Leader2() const noexcept { return myLeader2; }
  gp_Pnt2d                             Center() const { return gp_Pnt2d(myCenter); }
  // The centre at the depth of the first leader (0 without one), moved by
  // the whole location.
  Standard_EXPORT gp_Pnt TransformedCenter() const;

  DEFINE_STANDARD_RTTI(IGESDimen_RadiusDimension)

private:
  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESDimen_LeaderArrow) myLeader;
  gp_XY                         myCenter;
  Handle(IGESDimen_LeaderArrow) myLeader2;
};

#endif
