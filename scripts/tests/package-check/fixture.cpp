// Only configured, never compiled: the package check reads what the
// generated build would use.
#include <QtCharts/QChart>
