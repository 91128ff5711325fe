// The IGES commands of the session pilot, group "XSTEP-IGES".  The first
// activator built in the process registers them (later ones register
// nothing; the registry keeps the first one alive):
//    5 listviews, 6 listdrawings, 7 listsviews   list how the model, or the
//        entities of a named selection, split into views and drawings
//   10 igestype type [form]      signature selection on type (and form)
//   11 bypassgroup, 12 igesname name, 13 igesvisible, 14 igeslevel level,
//   21 igesfromdrawing, 22 igesfromview, 23 igesdrawingfrom,
//   24 igesviewfrom              selections
//   31 igesdispdrawing, 32 igesdispview        dispatches
//   40 floatformat ..., 41 setglobalparam n value, 42 setversion5,
//   43 updatecreationdate, 44 updatelastchange, 45 updatefilename,
//   50 autocorrect, 51 computestatus, 52 rebuildgroups,
//   53 rebuilddrawings, 54 addgroup              modifiers
//   60 splinetobspline n|t       spline conversion
//   70 setuseflag value [list]   sets the use flag of entities in place
// Item commands hand their item to the pilot (RecordItem) and answer its
// status.  Texts go to the standard output; a wrong or missing argument is
// answered with status 2 and a message, and leaves the session unchanged.
// Do answers 0 for a number that is not a command; Help gives "??" for it.
#ifndef IGESSelect_Activator_HeaderFile
#define IGESSelect_Activator_HeaderFile

#include <IFSelect_Activator.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_Activator, IFSelect_Activator)

class IGESSelect_Activator : public IFSelect_Activator
{
public:
  Standard_EXPORT IGESSelect_Activator();

  Standard_EXPORT IFSelect_ReturnStatus Do(const Standard_Integer               theNumber,
                                           const Handle(IFSelect_SessionPilot)& thePilot) override;

  Standard_EXPORT Standard_CString Help(const Standard_Integer theNumber) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_Activator)
};

#endif
