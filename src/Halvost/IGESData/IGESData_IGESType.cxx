#include <IGESData_IGESType.hxx>
