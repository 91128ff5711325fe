// The framework's own commands of the session pilot, registered once by
// Init (later calls do nothing):
//   help [command]          the commands, or the help of one
//   listitems               the session's items (IFSelect_WorkSession::ListItems)
//   givecount <list> [arg]  the count of a list (IFSelect_WorkSession::GiveList)
//   givelist <list> [arg]   its entities, one a line
// A command that needs a session and has none, or misses its argument,
// answers error.
#ifndef IFSelect_Functions_HeaderFile
#define IFSelect_Functions_HeaderFile

#include <Standard_TypeDef.hxx>

class IFSelect_Functions
{
public:
  Standard_EXPORT static void Init();
};

#endif
